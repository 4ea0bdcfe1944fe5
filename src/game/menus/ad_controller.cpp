/*
 * Counts calls and makes an offer at 5, 10, 15 and so on. adsCounter raises show_ad and
 * InterAdShow lowers it, so calling InterAdShow directly does nothing while the flag is down.
 */
#include "game/menus/ad_controller.h"

#include "platform/ads/ads.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AdController);

void AdController::start() {
  adsCount = 0;
  show_ad = false;
}

void AdController::adsCounter() {
  ++adsCount;
  if (adsCount % kEvery == 0) show_ad = true;
  if (show_ad) InterAdShow();
}

void AdController::InterAdShow() {
  if (!show_ad) return;
  Ads& ads = Ads::get(world());
  if (ads.interstitialAvailable()) {
    // The callback holds a Ref instead of a bare this, because the ad may close after this
    // component is gone; get() is then null and the call is skipped.
    Ref<AdController> self = this;
    ads.showInterstitial([self](const std::string& advertiser) {
      if (AdController* c = self.get()) c->InterstitialClosed(advertiser);
    });
  }
  show_ad = false;
}

void AdController::InterstitialClosed(const std::string& advertiser) {
  logLine("Interstitial closed from: ", advertiser, " -> Resume Game ");
}

void AdController::reflect(Reflector& r) {
  r.field("adsCount", adsCount);
  r.field("show_ad", show_ad);
  r.op("adsCounter", [this] { adsCounter(); });
  r.op("InterAdShow", [this] { InterAdShow(); });
  r.op("InterstitialClosed", [this](const std::string& advertiser) { InterstitialClosed(advertiser); });
}

}  // namespace vorn
