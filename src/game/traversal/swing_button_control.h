// Shows the swing button only while the hero is in the air, and clears its press on the ground,
// so that landing ends a swing.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;

class SwingButtonControl : public Component {
  VORN_COMPONENT(SwingButtonControl)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  // Shows the swing button (a scene event's handler).
  void swingControl();

  ObjectRef swingBtn;
  Ref<Animator> playeranim;
};

}  // namespace vorn
