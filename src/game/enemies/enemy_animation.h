// The one place that knows the names on an enemy's animator.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;

class EnemyAnimation : public Component {
  VORN_COMPONENT(EnemyAnimation)

 public:
  void onCreate() override;
  void reflect(Reflector& r) override;

  // 0, 1, 2 set "Attack1".."Attack3"; anything else does nothing.
  void EnemyAttack(int attack);
  void Play_IdleAnimation();
  void KnockDown();
  void StandUp();
  void Hit();
  void Death_Enemy();
  void Walk(bool val);

 private:
  void trigger(const char* name);

  Ref<Animator> animator;
};

}  // namespace vorn
