// Reaction only: thrown and falling when the clap or the debris burst hits it; no damage.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;
class Rigidbody;
class ThunderClap;

class EnemyCollision : public Component {
  VORN_COMPONENT(EnemyCollision)

 public:
  void start() override;
  void onParticleHit(GameObject& system) override;
  void reflect(Reflector& r) override;

  float thrust = 1;

 private:
  Ref<Animator> anim;
  Ref<Rigidbody> rb;
  Ref<ThunderClap> thcp;
};

}  // namespace vorn
