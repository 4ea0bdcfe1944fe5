// Installs the ads package into a world: the service, its frame step and its dump section.
#include <nlohmann/json.hpp>

#include "platform/ads/ads.h"
#include "platform/ads/house_network.h"
#include "platform/core/world.h"
#include "platform/save/save_store.h"

namespace vorn {

namespace {

// After input (order 0) so a callback sees this frame's input state, like any hook.
constexpr int kFrameStartOrder = 100;

nlohmann::json optionalBool(const std::optional<bool>& b) { return b ? nlohmann::json(*b) : nlohmann::json(); }

nlohmann::json houseState(const HouseNetwork& h) {
  return {{"name", h.name()},
          {"interstitial", HouseNetwork::stateName(h.state(AdKind::Interstitial))},
          {"rewarded", HouseNetwork::stateName(h.state(AdKind::Rewarded))},
          {"personalised", h.privacy().personalisedAds()},
          {"readsDeviceId", h.privacy().readsDeviceId()}};
}

void dumpAds(Ads& ads, nlohmann::json& out) {
  AdPrivacy p = ads.privacy();
  auto overlay = ads.overlay();
  out = {{"initialised", ads.initialised()},
         {"consent", {{"user", optionalBool(p.userConsent)}, {"ccpa", optionalBool(p.ccpaConsent)}}},
         {"limited", p.limited()},
         {"shown",
          {{"interstitial", ads.interstitialsShown()},
           {"rewarded", ads.rewardedShown()},
           {"rewardedCompleted", ads.rewardedCompleted()}}},
         {"interstitialAvailable", ads.interstitialAvailable()},
         {"rewardedAvailable", ads.rewardedVideoAvailable()},
         {"showing", overlay ? adKindName(overlay->kind) : "none"},
         {"pendingCallbacks", ads.pendingCallbacks()}};
  nlohmann::json networks = nlohmann::json::array();
  for (auto& n : ads.networks()) {
    if (auto* h = dynamic_cast<HouseNetwork*>(n.get()))
      networks.push_back(houseState(*h));
    else
      networks.push_back({{"name", n->name()}});
  }
  out["networks"] = std::move(networks);
}

}  // namespace

Ads& Ads::get(World& world) {
  if (Ads* a = world.service<Ads>()) return *a;
  ads::install(world);
  return *world.service<Ads>();
}

namespace ads {

void install(World& world, const AdsSettings& settings) {
  if (world.service<Ads>()) return;
  Ads& a = world.addService(std::make_shared<Ads>(SaveStore::get(world)));
  if (settings.houseNetwork) a.addNetwork(std::make_shared<HouseNetwork>(settings.house));
  world.onStage(Stage::FrameStart, kFrameStartOrder, [&a](World& w) {
    a.advance(w.time().unscaledDeltaTime);
    a.deliverCallbacks();
  });
  world.addDumpSection("ads", [&a](nlohmann::json& out) { dumpAds(a, out); });
  // While an ad covers the screen the game holds its frames; only the ad's own clock runs.
  world.addFrameGate([&a](float realDt) {
    if (!a.covering()) return false;
    a.coveredFrame(realDt);
    return true;
  });
}

void stepFrame(World& world, float realDt) { world.step(realDt); }

}  // namespace ads

}  // namespace vorn
