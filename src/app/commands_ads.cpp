// Script commands that drive the house network:
//   ads interstitial|rewarded on|off   fill that kind (on: one is ready at once) or stop filling it
//   ads close                          press the close button of the ad on screen
//   ads complete                       play the rewarded video to its end and close it
#include "app/script.h"
#include "platform/ads/ads.h"
#include "platform/ads/house_network.h"

namespace vorn {
namespace {

constexpr const char* kUsage = "ads interstitial|rewarded on|off | ads close | ads complete";

HouseNetwork& houseOf(ScriptContext& ctx) {
  HouseNetwork* h = Ads::get(ctx.world).house();
  if (!h) throw ScriptError("ads: the house network is not installed");
  return *h;
}

void adsCommand(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 2, kUsage);
  Ads& ads = Ads::get(ctx.world);
  if (a[0] == "close" || a[0] == "complete") {
    ScriptContext::arity(a, 1, 1, kUsage);
    if (!ads.covering()) throw ScriptError("ads " + a[0] + ": no ad is on screen");
    if (a[0] == "close")
      ads.pressClose();
    else
      houseOf(ctx).completeShowing();
    return;
  }
  if (a[0] != "interstitial" && a[0] != "rewarded") throw ScriptError(std::string("usage: ") + kUsage);
  ScriptContext::arity(a, 2, 2, kUsage);
  if (a[1] != "on" && a[1] != "off") throw ScriptError("ads " + a[0] + ": expected on or off, got '" + a[1] + "'");
  houseOf(ctx).setFill(a[0] == "interstitial" ? AdKind::Interstitial : AdKind::Rewarded, a[1] == "on");
}

CommandRegistration reg("ads", adsCommand);

}  // namespace
}  // namespace vorn
