// Attack points on a body's hands and feet, and wiring them to the body's relays.
#pragma once
#include <string>

#include "content/assets/rig.h"

namespace vorn {
class AnimationDelegate;
}

namespace vorn::content {

struct AttackPoints {
  GameObject* leftHand;
  GameObject* rightHand;
  GameObject* leftFoot;
  GameObject* rightFoot;
};

struct AttackSetup {
  unsigned targets;  // layer mask of the bodies these points hurt
  float radius;
  float damage;
  bool isPlayer;
  std::string hitFx;
};

// Inactive points under the hand and foot bones.
AttackPoints addAttackPoints(World& world, const BoneMap& bones, const AttackSetup& setup);

// Gives a body's relay its attack points and the fight's sounds.
void wireRelay(World& world, AnimationDelegate& relay, const AttackPoints& points);

}  // namespace vorn::content
