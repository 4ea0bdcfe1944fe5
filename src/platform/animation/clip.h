// AnimationClip: keyframed local position/rotation of named bones, plus events at fixed times.
//
// Built by code, one call per key, e.g.
//   auto punch = std::make_shared<AnimationClip>("Punch1", 0.6f);
//   punch->rotation("RightArm", 0.0f, {0, 0, 0}).rotation("RightArm", 0.25f, {-80, 0, 0})
//        .event(0.2f, "right_arm_attack_On").event(0.45f, "right_arm_attack_Off");
// Keys of one bone may be added in any order; sampling holds the first/last key outside them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/math/math.h"

namespace vorn {

struct Vec3Key {
  float time;
  Vec3 value;
};
struct QuatKey {
  float time;
  Quat value;
};

// Every key of one bone. Empty lists leave that part of the bone alone.
struct BoneCurve {
  std::string bone;
  std::vector<Vec3Key> position;
  std::vector<QuatKey> rotation;
};

// At `time` seconds into the clip, calls the operation `function` (with `arg`) on every
// component of the animator's object that lists it.
struct AnimationEvent {
  float time;
  std::string function;
  OpArg arg;
};

class AnimationClip {
 public:
  // A length of 0 means "up to the last key or event".
  explicit AnimationClip(std::string name, float length = 0.0f);

  const std::string& name() const { return name_; }
  float length() const;
  AnimationClip& setLength(float seconds);

  // Local position key of `bone` at `time` seconds.
  AnimationClip& position(std::string_view bone, float time, const Vec3& localPosition);
  // Local rotation key; the Vec3 form takes Euler angles in degrees.
  AnimationClip& rotation(std::string_view bone, float time, const Quat& localRotation);
  AnimationClip& rotation(std::string_view bone, float time, const Vec3& eulerDegrees);
  // An event; events at the same time keep the order they were added in.
  AnimationClip& event(float time, std::string function, OpArg arg = {});

  const std::vector<BoneCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Samples one curve at `time` (clamped into the keys). False for an empty key list.
  static bool samplePosition(const BoneCurve& c, float time, Vec3& out);
  static bool sampleRotation(const BoneCurve& c, float time, Quat& out);
  // The same, not yet normalised (near unit length), for callers that blend or normalise anyway.
  static bool sampleRotationRaw(const BoneCurve& c, float time, Quat& out);

 private:
  BoneCurve& curve(std::string_view bone);
  void grow(float time);

  std::string name_;
  float length_ = 0;
  bool fixedLength_ = false;
  float lastKey_ = 0;
  std::vector<BoneCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace vorn
