// Keyboard attacks outside the combo: R plays a random punch, T a random kick.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;

class AttackController : public Component {
  VORN_COMPONENT(AttackController)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override { r.field("anim", anim); }

 private:
  Ref<Animator> anim;
};

}  // namespace vorn
