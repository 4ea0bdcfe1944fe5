// The consent panel: until the player has accepted once, it asks at every launch for the
// consent the ad networks need (a user consent and a CCPA consent). The ads package keeps the
// answer; from then on the panel hides itself before its first frame and starts the package.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class ConsentForm : public Component {
  VORN_COMPONENT(ConsentForm)

 public:
  void start() override;
  void reflect(Reflector& r) override;

  void ConsentButton();
};

}  // namespace vorn
