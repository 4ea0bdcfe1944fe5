/*
 * Searches half a unit around the object each frame and, at the first touch after enabling, plays
 * one of two hit states on the first body found. is_player is the latch: a touch clears it and
 * onEnable() sets it again.
 */
#include "game/combat/universal_attack.h"

#include "platform/math/random.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(universalattack);

void universalattack::update() {
  Physics* physics = world().service<Physics>();
  if (!physics) return;
  std::vector<Collider*>& hits = hits_;
  physics->overlapSphere(transform().position(), kRadius, hits, layerMask);
  if (hits.empty() || !is_player) return;
  Animator* anim = hits.front()->gameObject().getComponentInChildren<Animator>();
  if (randomRange(0, 2) == 1) {
    if (anim) anim->play("Hit2");
    Log::write("Hit2");
  } else {
    if (anim) anim->play("Enemy_Hit1");
    Log::write("Hit1");
  }
  // Flips even when the body has no Animator, so such a touch spends the attack too.
  is_player = !is_player;
}

void universalattack::reflect(Reflector& r) {
  r.field("is_player", is_player);
  r.field("layerMask", layerMask);
}

}  // namespace vorn
