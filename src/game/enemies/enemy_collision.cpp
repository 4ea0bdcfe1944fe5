/*
 * Throws the body and plays its fall when a particle system that classifyAreaHit() marks as clap
 * or debris strikes it. The sideways direction comes from the hero's ThunderClap, looked up once
 * in start().
 */
#include "game/enemies/enemy_collision.h"

#include "game/combat/thunder_clap.h"
#include "game/shared/area_hit.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(EnemyCollision);

void EnemyCollision::start() {
  anim = gameObject().getComponentInChildren<Animator>();
  rb = gameObject().getComponent<Rigidbody>();
  if (GameObject* hero = world().findWithTag("Player")) thcp = hero->getComponent<ThunderClap>();
}

void EnemyCollision::onParticleHit(GameObject& system) {
  AreaHit hit = classifyAreaHit(system);
  // Without a ThunderClap the sideways part is zero and the push goes straight up.
  Vec3 velo = thcp ? thcp->velo : math::kZero;
  auto react = [&](const Vec3& push) {
    if (Animator* a = anim.get()) a->play("SweepFall");
    if (Rigidbody* body = rb.get()) body->addForce(push, ForceMode::Impulse);
  };
  // The clap's sideways push is not scaled by the thrust; the debris burst's is.
  if (hit.clap) react(Vec3(velo.x, thrust, velo.z));
  // With thrust 3 and velo (2, 0, 1) this pushes (6, 3, 3), where the clap pushes (2, 3, 1).
  if (hit.debris) react(Vec3(velo.x * thrust, thrust, velo.z * thrust));
}

void EnemyCollision::reflect(Reflector& r) {
  r.field("thrust", thrust);
  r.field("anim", anim);
  r.field("rb", rb);
  r.field("thcp", thcp);
}

}  // namespace vorn
