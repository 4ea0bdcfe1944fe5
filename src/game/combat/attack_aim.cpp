/*
 * Each frame finds which blow the Animator is playing, picks a target as the blow begins and turns
 * toward it at a limited rate. The blow and time kept from the last frame tell a new blow from one
 * still running.
 */
#include "game/combat/attack_aim.h"

#include "game/combat/health_script.h"
#include <iterator>

#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AttackAim);

namespace {
constexpr const char* kBlows[] = {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2"};
}  // namespace

int AttackAim::blowPlaying(float& normalizedTime) const {
  auto* a = gameObject().getComponent<Animator>();
  if (!a) return -1;
  normalizedTime = a->normalizedTime();
  for (int i = 0; i < int(std::size(kBlows)); ++i)
    if (a->isInState(kBlows[i])) return i;
  return -1;
}

GameObject* AttackAim::nearestEnemy() const {
  // Walked in place rather than listed: a list would grow as the gang does, mid-fight.
  const Vec3 here = transform().position();
  GameObject* best = nullptr;
  // Starting from range makes it the cut-off too: at 3.5, an enemy exactly 3.5 away fails the
  // strict comparison.
  float bestDist = range;
  world().forEachWithTag("Enemy", [&](GameObject& model) {
    // The tag sits on the model, while health and position are read from its parent.
    Transform* root = model.transform().parent();
    if (!root) return true;
    auto* health = root->gameObject().getComponent<HealthScript>();
    if (health && health->characterDied) return true;
    float d = math::distance(here, root->position());
    if (d < bestDist) {
      bestDist = d;
      best = &root->gameObject();
    }
    return true;
  });
  return best;
}

void AttackAim::update() {
  float t = 0;
  int blow = blowPlaying(t);
  // A new blow (another one, or the same one started again): pick its target once.
  if (blow >= 0 && (blow != blow_ || t < blowTime_)) target_ = nearestEnemy();
  // Stored even when nothing plays: the -1 makes the next blow count as new.
  blow_ = blow;
  blowTime_ = t;
  GameObject* target = target_.get();
  if (blow < 0 || !target) return;
  Vec3 dir = target->transform().position() - transform().position();
  // Height is dropped so the model turns without tilting.
  dir.y = 0;
  if (math::length(dir) < 1e-3f) return;
  Quat want = math::lookRotation(dir, math::kUp);
  // At 60 frames a second 1080 gives 18 degrees a frame, so a half turn takes ten frames.
  transform().setRotation(math::rotateTowards(transform().rotation(), want, turnSpeed * time().deltaTime));
}

void AttackAim::reflect(Reflector& r) {
  r.field("range", range);
  r.field("turnSpeed", turnSpeed);
}

}  // namespace vorn
