/*
 * Runs an enemy in two alternating states, chasing the hero and attacking, held in followPlayer
 * and attackPlayer. FollowTarget, on the physics step, drives the body's velocity and hands over
 * to Attack once the hero is within attack_distance; Attack, on the frame update, hands back when
 * the hero gets far enough away. The turn toward the hero goes on in either state. Area hits
 * arrive apart from this loop, as impulses and damage.
 */
#include "game/enemies/enemy_movement.h"

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/shared/area_hit.h"
#include "game/enemies/enemy_animation.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(EnemyMovement);

void EnemyMovement::onCreate() {
  anim = gameObject().getComponentInChildren<EnemyAnimation>();
  myBody = gameObject().getComponent<Rigidbody>();
  playerTarget = world().findWithTag("Player");
}

void EnemyMovement::start() {
  followPlayer = true;
  // Full from the start, so the first attack comes as soon as the hero is in reach.
  current_attack_time = default_attack_time;
  if (GameObject* hero = world().findWithTag("Player")) thcp = hero->getComponent<ThunderClap>();
}

void EnemyMovement::update() {
  Attack();
  lookAtfix();
}

// Without a hero this is 0, which counts as in reach, so Attack does not go back to the chase.
float EnemyMovement::distanceToHero() const {
  GameObject* hero = playerTarget.get();
  return hero ? math::distance(transform().position(), hero->transform().position()) : 0.0f;
}

void EnemyMovement::FollowTarget() {
  GameObject* hero = playerTarget.get();
  Rigidbody* body = myBody.get();
  if (!followPlayer || !hero || !body) return;
  if (distanceToHero() > attack_distance) {
    // Faces the hero upright, as it is drawn: a capsule pitched toward a hero above or below
    // would push its neighbours and sink into the floor where no body shows. The chase itself
    // still runs the straight line.
    body->setVelocity(faceUpright(*hero) * math::kForward * speed);
    if (body->velocity() != math::kZero && anim) anim->Walk(true);
  } else {
    // Stops the body once: with followPlayer off below, later physics steps leave its velocity
    // alone until Attack resumes the chase.
    body->setVelocity(math::kZero);
    if (anim) anim->Walk(false);
    followPlayer = false;
    attackPlayer = true;
  }
}

void EnemyMovement::Attack() {
  if (!attackPlayer) return;
  // The timer stands still during a chase and keeps its value: with 1.5 s of a 2 s wait behind it,
  // the next strike comes after just over 0.5 s more.
  current_attack_time += time().deltaTime;
  if (current_attack_time > default_attack_time) {
    if (anim) anim->EnemyAttack(randomRange(0, 3));
    current_attack_time = 0;
  }
  // The extra distance prevents flickering between states at the edge of reach: with both
  // distances at 1, the enemy stops at 1 and chases again beyond 2.
  if (distanceToHero() > attack_distance + chase_player_after_attack) {
    followPlayer = true;
    attackPlayer = false;
  }
}

void EnemyMovement::lookAtfix() {
  if (GameObject* hero = playerTarget.get()) faceUpright(*hero);
}

Quat EnemyMovement::faceUpright(const GameObject& hero) {
  const Quat look = math::lookRotation(hero.transform().position() - transform().position(), math::kUp);
  float roll = math::rollAngle(transform().rotation());
  transform().setEulerAngles(Vec3(0, math::yawAngle(look), roll));
  return look;
}

void EnemyMovement::DisableJump() {
  if (Rigidbody* body = myBody.get())
    body->setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
}

void EnemyMovement::ReEnableJump() {
  // Rotation stays frozen here too; only the vertical pin is lifted.
  if (Rigidbody* body = myBody.get()) body->setConstraints(RigidbodyConstraints::FreezeRotation);
}

void EnemyMovement::onParticleHit(GameObject& system) {
  AreaHit hit = classifyAreaHit(system);
  Rigidbody* body = myBody.get();
  // Without a ThunderClap the push has no sideways part and goes straight up.
  Vec3 velo = thcp ? thcp->velo : math::kZero;
  HealthScript* health = gameObject().getComponent<HealthScript>();
  if (hit.clap) {
    if (body) body->addForce(Vec3(velo.x, thrust, velo.z), ForceMode::Impulse);
    if (health) health->ApplyDamage(10, true);
  }
  if (hit.debris) {
    // Unlike the clap, debris scales the sideways push by thrust: a velo.x of 2 with thrust 5
    // gives 10 instead of 2.
    if (body) body->addForce(Vec3(velo.x * thrust, thrust, velo.z * thrust), ForceMode::Impulse);
    if (health) health->ApplyDamage(10, true);
  }
}

void EnemyMovement::reflect(Reflector& r) {
  r.field("anim", anim);
  r.field("myBody", myBody);
  r.field("speed", speed);
  r.field("playerTarget", playerTarget);
  r.field("attack_distance", attack_distance);
  r.field("chase_player_after_attack", chase_player_after_attack);
  r.field("current_attack_time", current_attack_time);
  r.field("default_attack_time", default_attack_time);
  r.field("followPlayer", followPlayer);
  r.field("attackPlayer", attackPlayer);
  r.field("thcp", thcp);
  r.field("thrust", thrust);
  r.op("FollowTarget", [this] { FollowTarget(); });
  r.op("Attack", [this] { Attack(); });
  r.op("lookAtfix", [this] { lookAtfix(); });
  r.op("DisableJump", [this] { DisableJump(); });
  r.op("ReEnableJump", [this] { ReEnableJump(); });
}

}  // namespace vorn
