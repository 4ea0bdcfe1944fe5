// The reward dialog: the player asks for a video (OK), the status line says "Loading Ads ..."
// until one is ready, the dialog hides and the video plays; watched to the end it pays 300 to
// 399 into the wallet. Cancel hides the dialog but keeps the request, so showing the dialog
// again goes straight back to waiting.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class Text;

class RewardAdScript : public Component {
  VORN_COMPONENT(RewardAdScript)

 public:
  static constexpr const char* kTextBox = "TextBox";
  static constexpr int kRewardMin = 300;
  static constexpr int kRewardEnd = 400;  // end-exclusive

  void start() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  void ok_btn() { okdialog = true; }
  void cancel_btn() { gameObject().setActive(false); }
  void CompleteMethod(bool completed, const std::string& advertiser);

 private:
  bool okdialog = false;
  Ref<Text> text;
};

}  // namespace vorn
