// The enemy's chase-and-attack loop, its facing, and its reaction to the hero's area attacks.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class EnemyAnimation;
class Rigidbody;
class ThunderClap;

class EnemyMovement : public Component {
  VORN_COMPONENT(EnemyMovement)

 public:
  void onCreate() override;
  void start() override;
  // Velocity is written in the fixed step, in time with the physics; the attack timer and the
  // facing run in update().
  void fixedUpdate() override { FollowTarget(); }
  void update() override;
  void onParticleHit(GameObject& system) override;
  void reflect(Reflector& r) override;

  void FollowTarget();
  void Attack();
  void lookAtfix();
  void DisableJump();
  void ReEnableJump();

  bool chasing() const { return followPlayer; }
  bool attacking() const { return attackPlayer; }
  float attackTimer() const { return current_attack_time; }

  float speed = 5;
  ObjectRef playerTarget;
  float attack_distance = 1;

 private:
  float distanceToHero() const;
  // lookAtfix's turn toward `hero`; returns the full look toward it, pitch included.
  Quat faceUpright(const GameObject& hero);

  Ref<EnemyAnimation> anim;
  Ref<Rigidbody> myBody;
  // Added to attack_distance before the chase resumes: with 1 and 1, attacking starts at 1 or less
  // and ends beyond 2, so small moves at the edge do not flip the mode.
  float chase_player_after_attack = 1;
  float current_attack_time = 0;
  float default_attack_time = 2;
  // At most one of these two modes is on; both are off until start().
  bool followPlayer = false;
  bool attackPlayer = false;
  Ref<ThunderClap> thcp;
  float thrust = 5;
};

}  // namespace vorn
