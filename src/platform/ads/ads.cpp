#include "platform/ads/ads.h"

#include <utility>

#include "platform/ads/house_network.h"
#include "platform/save/save_store.h"

namespace vorn {

Ads::Ads(SaveStore& store) : consent_(store) {}

void Ads::addNetwork(std::shared_ptr<AdNetwork> network) {
  if (!network) return;
  if (initialised_) network->start(privacy());
  networks_.push_back(std::move(network));
}

HouseNetwork* Ads::house() const {
  for (auto& n : networks_)
    if (auto* h = dynamic_cast<HouseNetwork*>(n.get())) return h;
  return nullptr;
}

AdPrivacy Ads::privacy() { return {consent_.load(ConsentStore::kUser), consent_.load(ConsentStore::kCcpa)}; }

void Ads::initialise() {
  if (initialised_) return;
  initialised_ = true;
  AdPrivacy p = privacy();
  for (auto& n : networks_) n->start(p);
}

bool Ads::userConsentSet() { return consent_.load(ConsentStore::kUser).has_value(); }

void Ads::storeConsent(const char* which, bool accept) {
  consent_.save(which, accept);
  if (!initialised_) return;
  // Read back what is stored, so the networks see the same answers a restart would.
  AdPrivacy p = privacy();
  if (std::string_view(which) == ConsentStore::kUser) p.userConsent = accept;
  if (std::string_view(which) == ConsentStore::kCcpa) p.ccpaConsent = accept;
  for (auto& n : networks_) n->setPrivacy(p);
}

void Ads::setUserConsent(bool accept) { storeConsent(ConsentStore::kUser, accept); }

void Ads::setCCPAConsent(bool accept) { storeConsent(ConsentStore::kCcpa, accept); }

bool Ads::interstitialAvailable() const {
  for (auto& n : networks_)
    if (n->interstitialReady()) return true;
  return false;
}

bool Ads::rewardedVideoAvailable() const {
  for (auto& n : networks_)
    if (n->rewardedReady()) return true;
  return false;
}

void Ads::enqueue(std::function<void()> fn) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

// Wraps a callback so that a network calling it (once, from any thread) queues it for the main
// thread; a second call, or one after the package is gone, is ignored.
template <class Fn>
auto Ads::queuedOnce(Fn fn) {
  std::weak_ptr<bool> alive = alive_;
  auto once = std::make_shared<bool>(false);
  return [this, alive, once, fn](auto... args) {
    if (alive.expired() || std::exchange(*once, true)) return;
    enqueue([fn, args...] { fn(args...); });
  };
}

void Ads::showInterstitial(InterstitialClosedFn closed) {
  if (covering()) return;
  for (auto& n : networks_) {
    if (!n->interstitialReady()) continue;
    ++interstitialsShown_;
    n->showInterstitial(queuedOnce([closed](const std::string& advertiser) {
      if (closed) closed(advertiser);
    }));
    return;
  }
}

void Ads::showRewardedVideo(RewardedDoneFn done) {
  if (covering()) return;
  for (auto& n : networks_) {
    if (!n->rewardedReady()) continue;
    ++rewardedShown_;
    n->showRewarded(queuedOnce([this, done](bool completed, const std::string& advertiser) {
      if (completed) ++rewardedCompleted_;
      if (done) done(completed, advertiser);
    }));
    return;
  }
}

AdNetwork* Ads::coveringNetwork() const {
  for (auto& n : networks_)
    if (n->covering()) return n.get();
  return nullptr;
}

bool Ads::covering() const { return coveringNetwork() != nullptr; }

std::optional<AdOverlay> Ads::overlay() const {
  AdNetwork* n = coveringNetwork();
  return n ? n->overlay() : std::nullopt;
}

void Ads::advance(double realSeconds) {
  for (auto& n : networks_) n->advance(realSeconds);
}

void Ads::deliverCallbacks() {
  // Callbacks queued while these run (a new show from inside one) wait for the next frame.
  // Most frames have none, and an empty deque still allocates: look first.
  std::unique_lock lock(queueMutex_);
  if (queue_.empty()) return;
  std::deque<std::function<void()>> batch;
  batch.swap(queue_);
  lock.unlock();
  for (auto& fn : batch) fn();
}

size_t Ads::pendingCallbacks() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

bool Ads::click(float x, float y) {
  auto o = overlay();
  if (!o || !o->closeButton.contains(x, y)) return false;
  pressClose();
  return true;
}

void Ads::pressClose() {
  if (AdNetwork* n = coveringNetwork()) n->pressClose();
}

}  // namespace vorn
