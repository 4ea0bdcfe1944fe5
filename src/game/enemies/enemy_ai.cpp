/*
 * Turns the object towards its target every frame and steps it along its own forward axis until it
 * stands within two units; without a target it stays put.
 */
#include "game/enemies/enemy_ai.h"

#include "platform/math/format.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(EnemyAI);

void EnemyAI::start() { rb = gameObject().getComponent<Rigidbody>(); }

void EnemyAI::update() {
  GameObject* t = target.get();
  if (!t) return;
  Vec3 goal = t->transform().position();
  float d = math::distance(transform().position(), goal);
  logLine("EnemyAI distance: ", fmt::general(d));
  if (d <= kStopDistance) return;
  transform().lookAt(goal);
  // Read after lookAt(), so the step follows the new facing rather than last frame's.
  Vec3 f = transform().forward();
  transform().setPosition(transform().position() + math::lerp(f, f * movespeed, 2.0f * time().deltaTime));
}

void EnemyAI::reflect(Reflector& r) {
  r.field("target", target);
  r.field("rb", rb);
  r.field("movespeed", movespeed);
}

}  // namespace vorn
