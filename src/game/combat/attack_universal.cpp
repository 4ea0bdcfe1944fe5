/*
 * Tests a sphere around the attack point on every update and gives the first body found one blow.
 * The point then switches its own object off, so one activation lands at most one hit.
 */
#include "game/combat/attack_universal.h"

#include "game/combat/health_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AttackUniversal);

void AttackUniversal::DetectCollision() {
  Physics* physics = world().service<Physics>();
  if (!physics) return;
  if (physics->overlapSphere(transform().position(), radius, hits_, collisionLayer) == 0) return;
  Collider& first = *hits_.front();
  // Health is looked up on the collider's own object, not on its parents.
  HealthScript* health = first.gameObject().getComponent<HealthScript>();
  if (is_Player) {
    spawnHitEffect(first.transform());
    // The tag is read at the moment of contact, so AnimationDelegate must have set it before the
    // blow lands.
    bool knockDown = gameObject().compareTag("LeftArm") || gameObject().compareTag("LeftLeg");
    if (health) health->ApplyDamage(damage, knockDown);
  } else if (is_Enemy) {
    if (health) health->ApplyDamage(damage, false);
  }
  gameObject().setActive(false);
}

void AttackUniversal::spawnHitEffect(const Transform& target) {
  if (hit_FX.empty()) return;
  Vec3 p = target.position();
  float fx = target.forward().x;
  // The effect shifts to the side the body faces: a forward x of -0.8 gives -0.3, and exactly 0
  // gives no shift.
  float offset = fx > 0.0f ? 0.3f : (fx < 0.0f ? -0.3f : 0.0f);
  world().instantiate(hit_FX, Vec3(p.x + offset, p.y + 1.5f, p.z), math::kIdentity);
}

void AttackUniversal::reflect(Reflector& r) {
  r.field("collisionLayer", collisionLayer);
  r.field("radius", radius);
  r.field("damage", damage);
  r.field("is_Player", is_Player);
  r.field("is_Enemy", is_Enemy);
  r.field("hit_FX", hit_FX);
  r.op("DetectCollision", [this] { DetectCollision(); });
}

}  // namespace vorn
