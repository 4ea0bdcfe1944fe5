/*
 * Runs a built-in ad source as two independent slots, one per ad kind, driven by real time. A slot
 * goes from loading to ready in advance(), to showing in a show call, and back to loading when
 * finishShow() ends the ad. At most one ad is on screen, and both kinds share the showing state.
 * Nothing loads until start() has run.
 */
#include "platform/ads/house_network.h"

#include <algorithm>
#include <cmath>

namespace vorn {

HouseNetwork::HouseNetwork(HouseNetworkSettings s) : settings_(s) {
  inter_.fill = s.interstitialFill;
  reward_.fill = s.rewardedFill;
}

const char* HouseNetwork::stateName(SlotState s) {
  switch (s) {
    case SlotState::Off: return "off";
    case SlotState::Idle: return "idle";
    case SlotState::Loading: return "loading";
    case SlotState::Ready: return "ready";
    case SlotState::Showing: return "showing";
  }
  return "?";
}

void HouseNetwork::request(Slot& s) {
  if (!s.fill) {
    s.state = SlotState::Off;
    return;
  }
  s.state = SlotState::Loading;
  s.wait = settings_.loadSeconds;
  // Keeps the privacy of this request, so a later setPrivacy() does not change what the loaded ad
  // reports.
  s.requestedWith = privacy_;
}

void HouseNetwork::start(const AdPrivacy& privacy) {
  if (started_) return;
  started_ = true;
  privacy_ = privacy;
  for (Slot* s : {&inter_, &reward_}) {
    request(*s);
    // Switched on by a control before the start: ready as soon as the network runs.
    if (s->readyOnStart && s->state == SlotState::Loading) s->state = SlotState::Ready;
    s->readyOnStart = false;
  }
}

void HouseNetwork::advance(double realSeconds) {
  // Only a rewarded video has a clock, capped at its length; an interstitial stays until closed.
  if (showing_ && showingKind_ == AdKind::Rewarded)
    watched_ = std::min(settings_.rewardedSeconds, watched_ + realSeconds);
  for (Slot* s : {&inter_, &reward_}) {
    if (s->state != SlotState::Loading) continue;
    s->wait -= realSeconds;
    // The tolerance absorbs rounding from many small frame steps, which could otherwise cost one
    // more frame.
    if (s->wait <= 1e-9) s->state = SlotState::Ready;
  }
}

void HouseNetwork::showInterstitial(InterstitialClosedFn closed) {
  // A refused show drops the callback without running it.
  if (showing_ || !interstitialReady()) return;
  inter_.state = SlotState::Showing;
  showing_ = true;
  showingKind_ = AdKind::Interstitial;
  closed_ = std::move(closed);
}

void HouseNetwork::showRewarded(RewardedDoneFn done) {
  if (showing_ || !rewardedReady()) return;
  reward_.state = SlotState::Showing;
  showing_ = true;
  showingKind_ = AdKind::Rewarded;
  watched_ = 0;
  done_ = std::move(done);
}

std::optional<AdOverlay> HouseNetwork::overlay() const {
  if (!showing_) return std::nullopt;
  AdOverlay o;
  o.kind = showingKind_;
  o.advertiser = kName;
  o.personalised = slot(showingKind_).requestedWith.personalisedAds();
  if (showingKind_ == AdKind::Interstitial) {
    o.headline = "Vorn";
    o.message = "Swing, brawl and run the city. Tap X to go back to the game.";
    return o;
  }
  double left = std::max(0.0, settings_.rewardedSeconds - watched_);
  o.secondsLeft = static_cast<float>(left);
  // A video of zero length counts as fully watched, which also avoids dividing by zero.
  o.progress = settings_.rewardedSeconds > 0 ? static_cast<float>(watched_ / settings_.rewardedSeconds) : 1.0f;
  o.rewardEarned = left <= 1e-9;
  o.headline = "Vorn";
  // Rounds up, so 4.2 s left reads "5 s"; taking off 1e-9 first keeps 3.0000000001 from reading "4
  // s".
  o.message = o.rewardEarned ? "Reward earned. Tap X to collect it."
                             : "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s";
  return o;
}

void HouseNetwork::finishShow(bool completed) {
  if (!showing_) return;
  // Cleared before the callback runs, or a show started from inside it would be refused.
  showing_ = false;
  Slot& s = slot(showingKind_);
  // Take the callback out first: it may start the next show.
  if (showingKind_ == AdKind::Interstitial) {
    auto cb = std::move(closed_);
    closed_ = nullptr;
    request(s);
    if (cb) cb(kName);
  } else {
    auto cb = std::move(done_);
    done_ = nullptr;
    request(s);
    if (cb) cb(completed, kName);
  }
}

void HouseNetwork::pressClose() {
  // Closing a 5 s video at 3 s reports not completed; an interstitial's callback takes no such
  // flag.
  finishShow(showingKind_ == AdKind::Rewarded && watched_ >= settings_.rewardedSeconds - 1e-9);
}

void HouseNetwork::completeShowing() {
  watched_ = settings_.rewardedSeconds;
  finishShow(true);
}

void HouseNetwork::setFill(AdKind kind, bool on) {
  Slot& s = slot(kind);
  s.fill = on;
  if (s.state == SlotState::Showing) return;  // takes effect at the reload
  s.readyOnStart = on && !started_;
  if (!on) {
    s.state = SlotState::Off;
  } else if (started_ && s.state != SlotState::Ready) {
    // Skips any remaining wait; an ad that was already ready keeps the privacy it was requested
    // with.
    s.state = SlotState::Ready;
    s.requestedWith = privacy_;
  }
}

bool HouseNetwork::fill(AdKind kind) const { return slot(kind).fill; }

}  // namespace vorn
