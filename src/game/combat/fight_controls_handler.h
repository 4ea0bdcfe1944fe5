// Shows the fight buttons (its direct children) only while the hero stands on the ground.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;

class FightControlsHandler : public Component {
  VORN_COMPONENT(FightControlsHandler)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

 private:
  Ref<Animator> anim;
};

}  // namespace vorn
