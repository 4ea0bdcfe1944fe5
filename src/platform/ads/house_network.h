// The built-in house network: it "loads" each kind of ad after a short real-time delay, shows
// it as a full-screen overlay with a close button (a rewarded video counts down; closing it
// early means not completed), names itself as the advertiser, and reloads after each show.
// Scripts and tests switch its fill per kind (no fill: nothing ever becomes ready).
#pragma once
#include <string>

#include "platform/ads/ad_network.h"

namespace vorn {

struct HouseNetworkSettings {
  double loadSeconds = 1.5;      // real time from request to ready
  double rewardedSeconds = 5.0;  // length of the rewarded video
  bool interstitialFill = true;
  bool rewardedFill = true;
};

class HouseNetwork : public AdNetwork {
 public:
  static constexpr const char* kName = "House Ads";
  enum class SlotState { Off, Idle, Loading, Ready, Showing };

  explicit HouseNetwork(HouseNetworkSettings s = {});

  std::string name() const override { return kName; }
  void start(const AdPrivacy& privacy) override;
  void setPrivacy(const AdPrivacy& privacy) override { privacy_ = privacy; }
  bool interstitialReady() const override { return inter_.state == SlotState::Ready; }
  bool rewardedReady() const override { return reward_.state == SlotState::Ready; }
  void showInterstitial(InterstitialClosedFn closed) override;
  void showRewarded(RewardedDoneFn done) override;
  void advance(double realSeconds) override;
  std::optional<AdOverlay> overlay() const override;
  bool covering() const override { return showing_; }
  void pressClose() override;

  // Script and test controls. Fill on makes an ad of that kind ready at once (before the start:
  // as soon as the network starts; while one is showing: when it reloads, after the usual
  // delay); fill off drops a loaded one and stops loading.
  void setFill(AdKind kind, bool on);
  bool fill(AdKind kind) const;
  // Plays the rewarded video to its end and closes it (reports completed); closes an
  // interstitial.
  void completeShowing();

  bool started() const { return started_; }
  const AdPrivacy& privacy() const { return privacy_; }
  // The privacy each kind's current ad was requested with.
  const AdPrivacy& requestPrivacy(AdKind kind) const { return slot(kind).requestedWith; }
  SlotState state(AdKind kind) const { return slot(kind).state; }
  static const char* stateName(SlotState s);

 private:
  struct Slot {
    SlotState state = SlotState::Idle;
    bool fill = true;
    double wait = 0;  // loading: seconds until ready
    bool readyOnStart = false;
    AdPrivacy requestedWith;
  };
  Slot& slot(AdKind k) { return k == AdKind::Interstitial ? inter_ : reward_; }
  const Slot& slot(AdKind k) const { return k == AdKind::Interstitial ? inter_ : reward_; }
  void request(Slot& s);
  void finishShow(bool completed);

  HouseNetworkSettings settings_;
  AdPrivacy privacy_;
  bool started_ = false;
  Slot inter_, reward_;
  // The ad on screen.
  bool showing_ = false;
  AdKind showingKind_ = AdKind::Interstitial;
  double watched_ = 0;
  InterstitialClosedFn closed_;
  RewardedDoneFn done_;
};

}  // namespace vorn
