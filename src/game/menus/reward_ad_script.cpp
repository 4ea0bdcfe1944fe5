/*
 * okdialog is the pending request: ok_btn() sets it, lateUpdate() polls for a video while it is
 * set, and CompleteMethod() pays out when the video reports back.
 */
#include "game/menus/reward_ad_script.h"

#include "game/progress/money_control.h"
#include "platform/ads/ads.h"
#include "platform/core/type_registry.h"
#include "platform/math/random.h"
#include "platform/ui/text.h"

namespace vorn {

VORN_REGISTER_COMPONENT(RewardAdScript);

void RewardAdScript::start() {
  // If the scene has no such object, text keeps what it held; lateUpdate() copes with a null.
  if (GameObject* box = world().find(kTextBox)) text = box->getComponent<Text>();
}

void RewardAdScript::lateUpdate() {
  if (!okdialog) return;
  Text* line = text.get();
  if (line) line->text = "Loading Ads ...";
  Ads& ads = Ads::get(world());
  if (!ads.rewardedVideoAvailable()) return;
  gameObject().setActive(false);
  // Cleared before the video is shown, so one request plays one video.
  okdialog = false;
  if (line) line->text = "An Ad will be Shown for Reward";
  // The callback may come after this component is gone, so it holds a Ref and checks it, not a
  // bare this.
  Ref<RewardAdScript> self = this;
  ads.showRewardedVideo([self](bool completed, const std::string& advertiser) {
    if (RewardAdScript* r = self.get()) r->CompleteMethod(completed, advertiser);
  });
}

void RewardAdScript::CompleteMethod(bool completed, const std::string& advertiser) {
  logLine("Closed rewarded from: ", advertiser, " -> Completed ", completed ? "True" : "False");
  if (!completed) {
    logLine("Reward Not Completed");
    return;
  }
  // Looked up at payout; with no wallet in the scene, nothing is paid.
  GameObject* wallet = world().findWithTag("MoneyUI");
  if (auto* money = wallet ? wallet->getComponent<MoneyControl>() : nullptr)
    money->AddMoney(randomRange(kRewardMin, kRewardEnd));
}

void RewardAdScript::reflect(Reflector& r) {
  r.field("okdialog", okdialog);
  r.field("text", text);
  r.op("ok_btn", [this] { ok_btn(); });
  r.op("cancel_btn", [this] { cancel_btn(); });
}

}  // namespace vorn
