/*
 * Turns damage into bar values, reaction clips and, at the death threshold, a frozen body with
 * characterDied set. ApplyDamage subtracts first, branches on is_Player, and ends with a rumble
 * chosen from the outcome. Other classes read characterDied, directly or through hasDied, to block
 * moves or skip targets.
 */
#include "game/combat/health_script.h"

#include "game/combat/bill_bord.h"
#include "game/enemies/enemy_animation.h"
#include "game/hero/animation_control.h"
#include "game/shared/rumble.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(HealthScript);

void HealthScript::start() {
  enemyAnimation = gameObject().getComponentInChildren<EnemyAnimation>();
  anim = gameObject().getComponent<AnimationControl>();
  rb = gameObject().getComponent<Rigidbody>();
  if (GameObject* ui = world().findWithTag("HealthUI")) healthSlider = ui->getComponentInChildren<Slider>(true);
  if (!is_Player) bb = gameObject().getComponentInChildren<BillBord>();
}

bool HealthScript::hasDied(const GameObject& body) {
  const HealthScript* h = body.getComponent<HealthScript>();
  return h && h->characterDied;
}

void HealthScript::ApplyDamage(float damage, bool knockDown) {
  // Read before the branches can set characterDied, so the killing blow still rumbles and later
  // blows on the dead body do not.
  const bool wasDead = characterDied;
  health -= damage;
  if (is_Player) {
    heroDamaged();
  } else {
    enemyDamaged(knockDown);
  }
  // In the player's hand: every blow the hero lands (only the hero hurts enemies), and every
  // blow the hero takes, the last one longest.
  if (wasDead) return;
  if (!is_Player) {
    rumble(world(), knockDown ? RumbleKind::KnockDownBlow : RumbleKind::Blow);
  } else {
    rumble(world(), characterDied ? RumbleKind::HeroDown : RumbleKind::HeroHurt);
  }
}

void HealthScript::enemyDamaged(bool knockDown) {
  EnemyAnimation* ea = enemyAnimation.get();
  // The threshold is above zero: 32 health less 30 damage leaves 2, which is death, while 33
  // leaves 3 and the enemy lives.
  if (health <= kDeathHealth) {
    freezeBody();
    if (ea) ea->Death_Enemy();
    characterDied = true;
    setEnemyBar(0);
    return;
  }
  // The slider gets a fraction: 70 health gives 0.7.
  setEnemyBar(health / kEnemyBarScale);
  if (!knockDown) {
    // One ordinary blow in three makes the enemy flinch.
    if (randomRange(0, 3) == 2 && ea) ea->Hit();
  } else if (randomRange(0, 2) == 1 && ea) {
    // The draw is 0 or 1, so half of the knock-down blows topple the enemy. The other half play no
    // reaction, not even a flinch.
    ea->KnockDown();
  }
}

void HealthScript::heroDamaged() {
  AnimationControl* a = anim.get();
  if (health <= kDeathHealth) {
    freezeBody();
    if (a) a->Death();
    characterDied = true;
    setHeroBar(0);
    int layer = world().layers().byName("Default");
    // A negative index means the layer name was not found, and the built-in default is used
    // instead.
    gameObject().setLayer(layer < 0 ? LayerTable::kDefault : layer);
    return;
  }
  setHeroBar(health / kHeroBarScale);
  // Draws 0 to 2 play player_hit2 and 3 plays player_hit, a split of three to one.
  int draw = randomRange(0, 4);
  if (!a) return;
  if (draw < 3) {
    a->player_hit2();
  } else {
    a->player_hit();
  }
}

void HealthScript::freezeBody() {
  if (Rigidbody* body = rb.get()) body->setConstraints(RigidbodyConstraints::FreezeAll);
}

void HealthScript::setEnemyBar(float v) {
  if (BillBord* b = bb.get()) b->setValue(v);
}

void HealthScript::setHeroBar(float v) {
  if (Slider* s = healthSlider.get()) s->setValue(v);
}

void HealthScript::lateUpdate() {
  // Written again each frame, so a change to health made outside ApplyDamage also reaches the bar.
  if (is_Player) setHeroBar(health / kHeroBarScale);
}

void HealthScript::reflect(Reflector& r) {
  r.field("health", health);
  r.field("enemyAnimation", enemyAnimation);
  r.field("characterDied", characterDied);
  r.field("anim", anim);
  r.field("rb", rb);
  r.field("is_Player", is_Player);
  r.field("healthSlider", healthSlider);
  r.field("bb", bb);
  // The operation takes just the damage, so blows sent through it are ordinary ones.
  r.op("ApplyDamage", [this](float damage) { ApplyDamage(damage, false); });
}

}  // namespace vorn
