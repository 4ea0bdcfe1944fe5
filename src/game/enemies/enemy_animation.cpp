#include "game/enemies/enemy_animation.h"

#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(EnemyAnimation);

void EnemyAnimation::onCreate() { animator = gameObject().getComponent<Animator>(); }

void EnemyAnimation::trigger(const char* name) {
  if (Animator* a = animator.get()) a->setTrigger(name);
}

void EnemyAnimation::EnemyAttack(int attack) {
  // Indexed by attack number, so the bound in the test below has to grow with this table.
  static constexpr const char* kTriggers[] = {"Attack1", "Attack2", "Attack3"};
  if (attack >= 0 && attack < 3) trigger(kTriggers[attack]);
}

void EnemyAnimation::Play_IdleAnimation() {
  if (Animator* a = animator.get()) a->play("Enemy_Idle");
}

void EnemyAnimation::KnockDown() { trigger("KnockDown"); }
void EnemyAnimation::StandUp() { trigger("StandUp"); }
void EnemyAnimation::Hit() { trigger("Hit"); }
void EnemyAnimation::Death_Enemy() {
  // The dead neither flinch nor fall again: a reaction still to come from the blows that landed
  // with the last one would cut the death short of the part that takes the body away.
  if (Animator* a = animator.get()) {
    a->resetTrigger("Hit");
    a->resetTrigger("KnockDown");
  }
  trigger("Death");
}

void EnemyAnimation::Walk(bool val) {
  if (Animator* a = animator.get()) a->setBool("Movement", val);
}

void EnemyAnimation::reflect(Reflector& r) {
  r.field("animator", animator);
  r.op("EnemyAttack", [this](int attack) { EnemyAttack(attack); });
  r.op("Play_IdleAnimation", [this] { Play_IdleAnimation(); });
  r.op("KnockDown", [this] { KnockDown(); });
  r.op("StandUp", [this] { StandUp(); });
  r.op("Hit", [this] { Hit(); });
  r.op("Death_Enemy", [this] { Death_Enemy(); });
  r.op("Walk", [this](bool val) { Walk(val); });
}

}  // namespace vorn
