/*
 * Builds full-body poses and writes them into animation clips. A base pose lists seventeen bones,
 * other poses are copies of it with some rotations replaced and the hips moved, and key() turns a
 * pose into one rotation key per listed bone plus one hips position. A bone missing from a pose
 * gets no key, so poses used in one clip should start from the same base.
 */
#include "content/assets/pose.h"

#include <cstring>

namespace vorn::content {

Pose Pose::with(std::initializer_list<BoneRot> over) const {
  Pose p = *this;
  for (const BoneRot& o : over) {
    bool found = false;
    for (BoneRot& b : p.bones) {
      // Bone names are compared as text because the fields are plain pointers, and equal literals
      // need not share an address.
      if (std::strcmp(b.bone, o.bone) == 0) {
        b.euler = o.euler;
        found = true;
      }
    }
    // An unknown bone is appended, so a name given twice still ends up as one entry holding the
    // last rotation.
    if (!found) p.bones.push_back(o);
  }
  return p;
}

Pose Pose::at(Vec3 hipsPosition) const {
  Pose p = *this;
  p.hips = hipsPosition;
  return p;
}

const Pose& guardPose() {
  static const Pose p{{
      {"Hips", {0, 0, 0}},
      {"Spine", {6, 0, 0}},
      {"Chest", {4, 0, 0}},
      {"Neck", {0, 0, 0}},
      {"Head", {-8, 0, 0}},
      {"LeftUpperArm", {-28, 8, -14}},
      {"LeftForeArm", {-112, 0, 0}},
      {"LeftHand", {0, 0, 0}},
      {"RightUpperArm", {-22, -8, 14}},
      {"RightForeArm", {-108, 0, 0}},
      {"RightHand", {0, 0, 0}},
      {"LeftUpLeg", {-12, 0, -4}},
      {"LeftLeg", {16, 0, 0}},
      {"LeftFoot", {-4, 0, 0}},
      {"RightUpLeg", {6, 0, 4}},
      {"RightLeg", {16, 0, 0}},
      {"RightFoot", {-10, 0, 0}},
  }};
  return p;
}

const Pose& lyingPose() {
  // Neck and both hands are not overridden and keep the guard's zero rotations. The hips drop from
  // the default height of 1.0 to 0.18.
  static const Pose p = guardPose()
                            .with({{"Hips", {-86, 0, 0}},
                                   {"Spine", {0, 0, 0}},
                                   {"Chest", {0, 0, 0}},
                                   {"Head", {-10, 20, 0}},
                                   {"LeftUpperArm", {-10, 0, -75}},
                                   {"LeftForeArm", {-20, 0, 0}},
                                   {"RightUpperArm", {-10, 0, 75}},
                                   {"RightForeArm", {-30, 0, 0}},
                                   {"LeftUpLeg", {-4, 0, -10}},
                                   {"LeftLeg", {20, 0, 0}},
                                   {"RightUpLeg", {-12, 0, 8}},
                                   {"RightLeg", {8, 0, 0}},
                                   {"LeftFoot", {30, 0, 0}},
                                   {"RightFoot", {30, 0, 0}}})
                            .at({0, 0.18f, -0.55f});
  return p;
}

void key(AnimationClip& clip, float time, const Pose& p) {
  for (const BoneRot& b : p.bones) clip.rotation(b.bone, time, b.euler);
  clip.position("Hips", time, p.hips);
}

std::shared_ptr<AnimationClip> makeClip(std::string name, float length) {
  return std::make_shared<AnimationClip>(std::move(name), length);
}

void cleanStart(AnimationClip& clip) {
  for (const char* e : {"left_arm_attack_Off", "right_arm_attack_Off", "left_leg_attack_Off", "right_leg_attack_Off",
                        "UnTagLeft_Arm", "UnTagLeft_Leg"})
    clip.event(0, e);
}

}  // namespace vorn::content
