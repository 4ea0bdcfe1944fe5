/*
 * Gives a fighter's limbs their hit points and connects them to the relay that animation uses.
 * addAttackPoints has to run first, because wireRelay takes the four points it returns.
 */
#include "content/prefabs/attack_points.h"

#include "game/combat/animation_delegate.h"
#include "game/combat/attack_universal.h"
#include "content/assets/sounds.h"

namespace vorn::content {

namespace {
// Player and enemy are exact opposites here, so one flag in the setup decides both.
GameObject* point(World& world, GameObject& bone, const char* name, Vec3 offset, const AttackSetup& setup) {
  GameObject& p = world.createObject(name, &bone.transform());
  p.transform().setLocalPosition(offset);
  auto& a = p.addComponent<AttackUniversal>();
  a.collisionLayer = setup.targets;
  a.radius = setup.radius;
  a.damage = setup.damage;
  a.is_Player = setup.isPlayer;
  a.is_Enemy = !setup.isPlayer;
  a.hit_FX = setup.hitFx;
  // Switched off only after it is fully set up; a point stays inactive until something turns it
  // on.
  p.setActive(false);
  return &p;
}
}  // namespace

// Offsets are in the bone's own space: 0.06 down from the hand joint to the fist, 0.12 forward
// from the ankle towards the toes. The map must hold all four bones.
AttackPoints addAttackPoints(World& world, const BoneMap& bones, const AttackSetup& setup) {
  return {point(world, *bones.at("LeftHand"), "LeftHandAttack", {0, -0.06f, 0}, setup),
          point(world, *bones.at("RightHand"), "RightHandAttack", {0, -0.06f, 0}, setup),
          point(world, *bones.at("LeftFoot"), "LeftFootAttack", {0, 0, 0.12f}, setup),
          point(world, *bones.at("RightFoot"), "RightFootAttack", {0, 0, 0.12f}, setup)};
}

void wireRelay(World& world, AnimationDelegate& relay, const AttackPoints& points) {
  relay.left_arm_attack_point = points.leftHand;
  relay.right_arm_attack_point = points.rightHand;
  relay.left_leg_attack_point = points.leftFoot;
  relay.right_leg_attack_point = points.rightFoot;
  relay.whoost_Sound = soundClip(world, sound::kWhoosh);
  relay.fall_sound = soundClip(world, sound::kFall);
  relay.ground_hit_sound = soundClip(world, sound::kGroundHit);
  relay.dead_sound = soundClip(world, sound::kDeathCry);
}

}  // namespace vorn::content
