// The interface an ad network implements to be mediated by the ads package. Networks may call
// their callbacks from any thread; the package queues them for the main thread.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ad_overlay.h"

namespace vorn {

// What the networks may do with the player's data, from the consent answers stored so far.
// Until a user consent answer exists the networks run limited: no personalised ads and no
// device identifier read.
struct AdPrivacy {
  std::optional<bool> userConsent;  // empty: not answered yet
  std::optional<bool> ccpaConsent;
  bool limited() const { return !userConsent.has_value(); }
  bool personalisedAds() const { return userConsent.value_or(false) && ccpaConsent.value_or(true); }
  bool readsDeviceId() const { return userConsent.value_or(false); }
  bool operator==(const AdPrivacy&) const = default;
};

using InterstitialClosedFn = std::function<void(std::string advertiser)>;
using RewardedDoneFn = std::function<void(bool completed, std::string advertiser)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // The advertiser's name reported to the game's callbacks.
  virtual std::string name() const = 0;
  // Starts the network and its ad loading under `privacy` (called once, by initialise).
  virtual void start(const AdPrivacy& privacy) = 0;
  // A consent answer changed after start: applies from the next request on.
  virtual void setPrivacy(const AdPrivacy& privacy) = 0;
  virtual bool interstitialReady() const = 0;
  virtual bool rewardedReady() const = 0;
  // Shows a ready ad; `closed` / `done` is called exactly once when the player leaves it.
  virtual void showInterstitial(InterstitialClosedFn closed) = 0;
  virtual void showRewarded(RewardedDoneFn done) = 0;
  // Real seconds passed (loading delays, countdowns); runs every frame, covered or not.
  virtual void advance(double realSeconds) { (void)realSeconds; }
  // The full-screen ad this network shows now, if any.
  virtual std::optional<AdOverlay> overlay() const { return std::nullopt; }
  // An ad of this network is on screen (checked every frame, so networks make it cheap).
  virtual bool covering() const { return overlay().has_value(); }
  // The player pressed the ad's close button.
  virtual void pressClose() {}
};

}  // namespace vorn
