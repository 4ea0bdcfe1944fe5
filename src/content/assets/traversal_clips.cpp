// The hero's traversal: the two swing poses, the three falls after letting go of a web, the
// wall run's cling, run and side-step, and the power jump.
#include "content/assets/clips.h"
#include "content/assets/pose.h"

namespace vorn::content {

namespace {
const Pose& g() { return guardPose(); }

// A held pose that breathes: `a` at both ends, `b` halfway.
ClipPtr sway(const char* name, float length, const Pose& a, const Pose& b) {
  auto clip = makeClip(name, length);
  key(*clip, 0, a);
  key(*clip, length * 0.5f, b);
  key(*clip, length, a);
  return clip;
}

// Hanging from the web by the right hand, the left reaching ahead, legs swinging through.
Pose oneHandSwing(float legs) {
  return g().with({{"Spine", {-8, 0, 0}},
                   {"Chest", {-6, 0, 4}},
                   {"Head", {-14, 0, 0}},
                   {"RightUpperArm", {-168, 0, 14}},
                   {"RightForeArm", {-8, 0, 0}},
                   {"RightHand", {0, 0, 0}},
                   {"LeftUpperArm", {-62, 0, -34}},
                   {"LeftForeArm", {-40, 0, 0}},
                   {"LeftUpLeg", {-38 - legs, 0, -4}},
                   {"LeftLeg", {40 + legs * 0.5f, 0, 0}},
                   {"RightUpLeg", {-22 - legs, 0, 4}},
                   {"RightLeg", {58, 0, 0}},
                   {"LeftFoot", {20, 0, 0}},
                   {"RightFoot", {20, 0, 0}}});
}

// Both hands on the web, knees drawn up.
Pose tuckedSwing(float tuck) {
  return g().with({{"Spine", {10, 0, 0}},
                   {"Chest", {-4, 0, 0}},
                   {"Head", {-20, 0, 0}},
                   {"RightUpperArm", {-166, 4, 8}},
                   {"RightForeArm", {-14, 0, 0}},
                   {"LeftUpperArm", {-160, -4, -8}},
                   {"LeftForeArm", {-18, 0, 0}},
                   {"LeftUpLeg", {-70 - tuck, 0, -6}},
                   {"LeftLeg", {100 + tuck, 0, 0}},
                   {"RightUpLeg", {-76 - tuck, 0, 6}},
                   {"RightLeg", {96 + tuck, 0, 0}},
                   {"LeftFoot", {24, 0, 0}},
                   {"RightFoot", {24, 0, 0}}});
}

Pose tuck() {
  return g().with({{"Spine", {30, 0, 0}},
                   {"Head", {20, 0, 0}},
                   {"LeftUpperArm", {-60, 0, -10}},
                   {"LeftForeArm", {-110, 0, 0}},
                   {"RightUpperArm", {-60, 0, 10}},
                   {"RightForeArm", {-110, 0, 0}},
                   {"LeftUpLeg", {-110, 0, -6}},
                   {"LeftLeg", {130, 0, 0}},
                   {"RightUpLeg", {-110, 0, 6}},
                   {"RightLeg", {130, 0, 0}}});
}

Pose spread(float wide) {
  return g().with({{"Spine", {-14, 0, 0}},
                   {"Head", {-24, 0, 0}},
                   {"LeftUpperArm", {-30, 0, -80 - wide}},
                   {"LeftForeArm", {-20, 0, 0}},
                   {"RightUpperArm", {-30, 0, 80 + wide}},
                   {"RightForeArm", {-20, 0, 0}},
                   {"LeftUpLeg", {-8, 0, -24 - wide}},
                   {"LeftLeg", {30, 0, 0}},
                   {"RightUpLeg", {-8, 0, 24 + wide}},
                   {"RightLeg", {30, 0, 0}}});
}

// Flying ahead like a diver: the right fist leads, the body stretched along the fall.
Pose dive(float reach) {
  return g().with({{"Hips", {38, 0, 0}},
                   {"Spine", {-6, 0, 0}},
                   {"Head", {-40, 0, 0}},
                   {"RightUpperArm", {-160 - reach, 0, 6}},
                   {"RightForeArm", {-4, 0, 0}},
                   {"LeftUpperArm", {10, 0, -20}},
                   {"LeftForeArm", {-30, 0, 0}},
                   {"LeftUpLeg", {12, 0, -6}},
                   {"LeftLeg", {20, 0, 0}},
                   {"RightUpLeg", {4, 0, 6}},
                   {"RightLeg", {45, 0, 0}}});
}

// Crouched against the wall (the body is tilted onto it), arms out for balance.
Pose cling(float breathe) {
  return g().with({{"Spine", {24, 0, 0}},
                   {"Head", {-30, 0, 0}},
                   {"LeftUpperArm", {-70, 0, -50 - breathe}},
                   {"LeftForeArm", {-40, 0, 0}},
                   {"RightUpperArm", {-70, 0, 50 + breathe}},
                   {"RightForeArm", {-40, 0, 0}},
                   {"LeftUpLeg", {-62, 0, -16}},
                   {"LeftLeg", {96, 0, 0}},
                   {"LeftFoot", {-30, 0, 0}},
                   {"RightUpLeg", {-56, 0, 16}},
                   {"RightLeg", {92, 0, 0}},
                   {"RightFoot", {-30, 0, 0}}})
      .lowered(0.12f + breathe * 0.002f);
}

// One side-step across the wall: legs part and close.
Pose sideStep(float part) {
  return cling(0).with({{"LeftUpLeg", {-50, 0, -16 - part}},
                        {"RightUpLeg", {-50, 0, 16 + part}},
                        {"LeftLeg", {70, 0, 0}},
                        {"RightLeg", {70, 0, 0}}});
}
}  // namespace

ClipPtr swingOneHandClip() {
  static ClipPtr c = sway("Swing1", 1.4f, oneHandSwing(0), oneHandSwing(22));
  return c;
}

ClipPtr swingTuckedClip() {
  static ClipPtr c = sway("Swing2", 1.2f, tuckedSwing(0), tuckedSwing(14));
  return c;
}

ClipPtr airFlipClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("AirFlip", 0.8f);
    // A forward somersault about the hips, keyed every quarter turn so it turns the long way.
    key(*clip, 0, g());
    for (int i = 1; i <= 4; ++i) key(*clip, 0.15f * static_cast<float>(i), tuck().with({{"Hips", {90.0f * i, 0, 0}}}));
    key(*clip, 0.8f, spread(0));
    return clip;
  }();
  return c;
}

ClipPtr airSpreadClip() {
  static ClipPtr c = sway("AirSpread", 1.0f, spread(0), spread(10));
  return c;
}

ClipPtr airDiveClip() {
  static ClipPtr c = sway("AirDive", 0.9f, dive(0), dive(8));
  return c;
}

ClipPtr wallClingClip() {
  static ClipPtr c = sway("WallCling", 1.6f, cling(0), cling(8));
  return c;
}

ClipPtr wallStepClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("WallStep", 0.5f);
    key(*clip, 0, sideStep(0));
    key(*clip, 0.25f, sideStep(28));
    key(*clip, 0.5f, sideStep(0));
    return clip;
  }();
  return c;
}

ClipPtr powerJumpClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Power Jump", 0.9f);
    Pose gather = g().with({{"Spine", {30, 0, 0}},
                            {"LeftUpperArm", {-20, 0, -30}},
                            {"RightUpperArm", {-20, 0, 30}},
                            {"LeftUpLeg", {-60, 0, -8}},
                            {"LeftLeg", {90, 0, 0}},
                            {"RightUpLeg", {-60, 0, 8}},
                            {"RightLeg", {90, 0, 0}}})
                       .lowered(0.15f);
    // Both fists high above the head like a hammer, knees up: coming down hard.
    Pose hammer = g().with({{"Spine", {-16, 0, 0}},
                            {"Chest", {-8, 0, 0}},
                            {"Head", {-12, 0, 0}},
                            {"LeftUpperArm", {-172, 8, -4}},
                            {"LeftForeArm", {-30, 0, 0}},
                            {"RightUpperArm", {-172, -8, 4}},
                            {"RightForeArm", {-30, 0, 0}},
                            {"LeftUpLeg", {-84, 0, -10}},
                            {"LeftLeg", {110, 0, 0}},
                            {"RightUpLeg", {-40, 0, 10}},
                            {"RightLeg", {70, 0, 0}}});
    key(*clip, 0, gather);
    key(*clip, 0.25f, hammer);
    key(*clip, 0.9f, hammer.with({{"LeftUpperArm", {-150, 8, -4}}, {"RightUpperArm", {-150, -8, 4}}}));
    return clip;
  }();
  return c;
}

}  // namespace vorn::content
