// The ads package: one instance for the whole run (a world service that lives across scene
// loads), mediating the ad networks added to it, the built-in house network first.
//
//   Ads& ads = Ads::get(world);
//   ads.initialise();
//   if (ads.interstitialAvailable()) ads.showInterstitial([](std::string advertiser) { ... });
//
// Callbacks are queued and delivered on the main thread at the start of the next frame
// (Stage::FrameStart), never from inside a show call.
//
// While an ad covers the screen the game does not advance: the package installs a frame gate
// on the world, so world.step(dt) then runs only the ad's own clock (coveredFrame) and the
// Render stage. The app draws overlay() over the picture and sends a click to click() and the
// Back key to pressClose().
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/consent_store.h"
#include "platform/ads/house_network.h"
#include "platform/core/fwd.h"

namespace vorn {

class SaveStore;

class Ads {
 public:
  // Consent answers are kept through `store`'s file, in the package's own table.
  explicit Ads(SaveStore& store);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  // The single access point: the world's instance, created on first use.
  static Ads& get(World& world);

  // Mediation order: networks are asked in the order added.
  void addNetwork(std::shared_ptr<AdNetwork> network);
  const std::vector<std::shared_ptr<AdNetwork>>& networks() const { return networks_; }
  // The built-in house network, if one was added.
  HouseNetwork* house() const;

  // --- what the game calls ---
  // Starts the networks and their ad loading; only the first call does anything.
  void initialise();
  // A user consent answer was stored, in this or an earlier launch.
  bool userConsentSet();
  // Store the answer (it survives restarts); once initialised, every network gets it at once.
  void setUserConsent(bool accept);
  void setCCPAConsent(bool accept);
  bool interstitialAvailable() const;
  // Shows one ready interstitial; `closed` runs once when the player closes it. Nothing ready:
  // returns, and `closed` never runs.
  void showInterstitial(InterstitialClosedFn closed);
  bool rewardedVideoAvailable() const;
  // Shows one ready rewarded video; `done(completed, advertiser)` runs once when it ends.
  void showRewardedVideo(RewardedDoneFn done);

  // --- the frame ---
  bool initialised() const { return initialised_; }
  // An ad is on screen: the game must not advance.
  bool covering() const;
  std::optional<AdOverlay> overlay() const;
  // Real time passes for the networks (installed at FrameStart for stepped frames).
  void advance(double realSeconds);
  // A frame in which the world did not step because an ad covered the screen.
  void coveredFrame(double realSeconds) { advance(realSeconds); }
  // Runs the queued callbacks, in the order they were queued (installed at FrameStart).
  void deliverCallbacks();
  // A click at normalised screen coordinates (0..1, top left): true when it hit the close
  // button of the ad on screen (which then closes).
  bool click(float x, float y);
  // Presses the close button of the ad on screen (the Back key, the script's `ads close`).
  void pressClose();

  // --- state, for the dump and tests ---
  AdPrivacy privacy();
  int interstitialsShown() const { return interstitialsShown_; }
  int rewardedShown() const { return rewardedShown_; }
  int rewardedCompleted() const { return rewardedCompleted_; }
  size_t pendingCallbacks() const;

 private:
  AdNetwork* coveringNetwork() const;
  void enqueue(std::function<void()> fn);
  template <class Fn>
  auto queuedOnce(Fn fn);
  void storeConsent(const char* which, bool accept);

  ConsentStore consent_;
  std::vector<std::shared_ptr<AdNetwork>> networks_;
  bool initialised_ = false;
  int interstitialsShown_ = 0;
  int rewardedShown_ = 0;
  int rewardedCompleted_ = 0;
  // Networks may finish an ad on their own threads.
  mutable std::mutex queueMutex_;
  std::deque<std::function<void()>> queue_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct AdsSettings {
  bool houseNetwork = true;
  HouseNetworkSettings house;
  // The window fills ads as a phone would; headless runs start with no fill, so scripts that
  // want ads switch them on (`ads interstitial on`) and no other script is held up by one.
  static AdsSettings forRun(bool headless) {
    AdsSettings s;
    s.house.interstitialFill = s.house.rewardedFill = !headless;
    return s;
  }
};

namespace ads {
// Adds the Ads service (with the house network) on top of the save store, its FrameStart
// step (real time for the networks, then the queued callbacks) and the "ads" dump section.
void install(World& world, const AdsSettings& settings = {});
// One frame of the app; the same as world.step, which the package's frame gate already holds
// while an ad covers the screen.
void stepFrame(World& world, float realDt);
}  // namespace ads

}  // namespace vorn
