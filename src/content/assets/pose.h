// Key poses for the shared skeleton: bone rotations (Euler degrees) plus the hips' position,
// written as overrides of a base pose so every key sets every bone.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace vorn::content {

struct BoneRot {
  const char* bone;
  Vec3 euler;
};

struct Pose {
  std::vector<BoneRot> bones;
  Vec3 hips{0, 1.0f, 0};

  // A copy with these bones replaced (or added).
  Pose with(std::initializer_list<BoneRot> over) const;
  Pose at(Vec3 hipsPosition) const;
  Pose lowered(float dy) const { return at(hips + Vec3(0, -dy, 0)); }
};

// Arms in a loose guard, knees soft: the rest pose of a fighter.
const Pose& guardPose();
// Flat on the back, limbs spread.
const Pose& lyingPose();

// Keys every bone of `p` (and the hips' position) at `time`.
void key(AnimationClip& clip, float time, const Pose& p);
std::shared_ptr<AnimationClip> makeClip(std::string name, float length);

// Events that make a clip start clean: every attack point off, the knock-down tags cleared.
void cleanStart(AnimationClip& clip);

}  // namespace vorn::content
