// Interstitial pacing: counts events (the scene wires which) and offers an interstitial on
// every fifth; an offer with nothing ready is dropped, not carried to the next event.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class AdController : public Component {
  VORN_COMPONENT(AdController)

 public:
  static constexpr int kEvery = 5;

  void start() override;
  void reflect(Reflector& r) override;

  void adsCounter();
  void InterAdShow();
  void InterstitialClosed(const std::string& advertiser);

  int adsCount = 0;
  bool show_ad = false;
};

}  // namespace vorn
