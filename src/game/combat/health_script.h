// Health of every hurtable body (hero or enemy): damage, bars, hit reactions, death.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class AnimationControl;
class BillBord;
class EnemyAnimation;
class Rigidbody;
class Slider;

class HealthScript : public Component {
  VORN_COMPONENT(HealthScript)

 public:
  // At or below this a body counts as dead.
  static constexpr float kDeathHealth = 2.0f;
  static constexpr float kHeroBarScale = 250.0f;
  static constexpr float kEnemyBarScale = 100.0f;

  void start() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  void ApplyDamage(float damage, bool knockDown);
  // True when `body` carries a health component whose owner has died. A fallen hero starts no
  // new move: a blow, clap or key played over "Death" would cut off the clip that brings up the
  // dead dialog and leave the game stuck.
  static bool hasDied(const GameObject& body);

  float health = 100;
  bool characterDied = false;
  bool is_Player = false;

 private:
  void enemyDamaged(bool knockDown);
  void heroDamaged();
  void freezeBody();
  void setEnemyBar(float v);
  void setHeroBar(float v);

  Ref<EnemyAnimation> enemyAnimation;
  Ref<AnimationControl> anim;
  Ref<Rigidbody> rb;
  Ref<Slider> healthSlider;
  Ref<BillBord> bb;
};

}  // namespace vorn
