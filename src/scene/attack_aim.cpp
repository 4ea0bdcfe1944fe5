/*
 * Turns its object toward the closest enemy while a blow animation plays. Each update checks the
 * animator, then searches, then rotates by a step scaled to the frame's time.
 */
#include "scene/attack_aim.h"

#include "combat/health_script.h"
#include "platform/animation/animator.h"

namespace vorn::content {

namespace {
constexpr const char* kBlows[] = {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2"};
}  // namespace

bool AttackAim::attacking() const {
  auto* a = gameObject().getComponent<Animator>();
  if (!a) return false;
  for (const char* s : kBlows)
    if (a->isInState(s)) return true;
  return false;
}

GameObject* AttackAim::nearestEnemy() const {
  Vec3 here = transform().position();
  GameObject* best = nullptr;
  // Starting at range with a strict comparison leaves out an enemy exactly that far away.
  float bestDist = range;
  for (GameObject* model : world().findAllWithTag("Enemy")) {
    Transform* root = model->transform().parent();
    if (!root) continue;
    auto* health = root->gameObject().getComponent<HealthScript>();
    // A root without a HealthScript still counts as a target.
    if (health && health->characterDied) continue;
    float d = math::distance(here, root->position());
    if (d < bestDist) {
      bestDist = d;
      best = &root->gameObject();
    }
  }
  return best;
}

void AttackAim::update() {
  if (!attacking()) return;
  GameObject* target = nearestEnemy();
  if (!target) return;
  Vec3 dir = target->transform().position() - transform().position();
  // Dropping the height keeps the body upright when the target stands higher or lower.
  dir.y = 0;
  if (math::length(dir) < 1e-3f) return;
  Quat want = math::lookRotation(dir, math::kUp);
  transform().setRotation(math::rotateTowards(transform().rotation(), want, turnSpeed * time().deltaTime));
}

void AttackAim::reflect(Reflector& r) {
  r.field("range", range);
  r.field("turnSpeed", turnSpeed);
}

}  // namespace vorn::content
