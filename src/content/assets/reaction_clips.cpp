// Flinches, knock-downs, deaths and the grabbed enemy's poses.
#include "content/assets/clips.h"
#include "content/assets/pose.h"

namespace vorn::content {

namespace {
const Pose& g() { return guardPose(); }

// Sitting up halfway between lying and standing.
Pose sittingUp() {
  // The hips sit between the two poses it joins: height 0.45 lies between 0.18 and 1.0, and z -0.3
  // between -0.55 and 0.
  return g().with({{"Hips", {-30, 0, 0}},
                   {"Spine", {30, 0, 0}},
                   {"LeftUpLeg", {-70, 0, -10}},
                   {"LeftLeg", {110, 0, 0}},
                   {"RightUpLeg", {-90, 0, 10}},
                   {"RightLeg", {60, 0, 0}},
                   {"LeftUpperArm", {30, 0, -20}},
                   {"LeftForeArm", {-10, 0, 0}},
                   {"RightUpperArm", {-40, 0, 20}}})
      .at({0, 0.45f, -0.3f});
}

// Knocked back and down, then (optionally) up again.
void fallDown(AnimationClip& c, float down) {
  // The hips are still at 0.8 here, so the body tips backwards with its arms flung up before it
  // drops to the lying height of 0.18.
  Pose thrown = g().with({{"Hips", {-30, 0, 0}},
                          {"Spine", {-20, 0, 0}},
                          {"Head", {-20, 0, 0}},
                          {"LeftUpperArm", {-120, 0, -40}},
                          {"RightUpperArm", {-120, 0, 40}},
                          {"LeftUpLeg", {-40, 0, -6}},
                          {"RightUpLeg", {-20, 0, 6}}})
                     .at({0, 0.8f, -0.3f});
  key(c, 0, g());
  // The throw takes the first 45 percent of the fall. With down = 0.65 it is keyed at 0.2925,
  // leaving about 0.36 for the drop.
  key(c, down * 0.45f, thrown);
  key(c, down, lyingPose());
}

void getUp(AnimationClip& c, float from, float to) {
  // Repeating the lying pose at the start pins the body down until then. Without this key it would
  // begin rising from the clip's previous key.
  key(c, from, lyingPose());
  // The sitting pose falls at the midpoint: from 1.3 to 1.95 it is keyed at 1.625.
  key(c, from + (to - from) * 0.5f, sittingUp());
  key(c, to, g());
}
}  // namespace

// The caller picks the name, so each call builds a new clip instead of sharing a static one as the
// death and fall clips do.
ClipPtr hitHeadClip(const char* name) {
  auto clip = makeClip(name, 0.42f);
  Pose snapped = g().with({{"Head", {-30, 10, 0}},
                           {"Neck", {-10, 0, 0}},
                           {"Chest", {-16, 8, 0}},
                           {"Spine", {-10, 0, 0}},
                           {"LeftUpperArm", {-10, 0, -34}},
                           {"RightUpperArm", {-10, 0, 34}},
                           {"LeftForeArm", {-50, 0, 0}},
                           {"RightForeArm", {-50, 0, 0}}})
                     .at({0, 0.98f, -0.1f});
  key(*clip, 0, g());
  // The snap takes 0.09 and the recovery the remaining 0.33, so the blow reads as sudden. Guard
  // keys at both ends let the clip start and finish in the rest pose.
  key(*clip, 0.09f, snapped);
  key(*clip, 0.42f, g());
  cleanStart(*clip);
  return clip;
}

ClipPtr hitBodyClip(const char* name) {
  auto clip = makeClip(name, 0.46f);
  // The bent legs go with hips lowered to 0.92. Change one without the other and the feet shift
  // against the ground.
  Pose doubled = g().with({{"Spine", {26, 0, 0}},
                           {"Chest", {22, 0, 0}},
                           {"Head", {10, 0, 0}},
                           {"LeftUpperArm", {-45, 0, 10}},
                           {"RightUpperArm", {-45, 0, -10}},
                           {"LeftForeArm", {-95, 0, 0}},
                           {"RightForeArm", {-95, 0, 0}},
                           {"LeftUpLeg", {-30, 0, -4}},
                           {"LeftLeg", {40, 0, 0}},
                           {"RightUpLeg", {-20, 0, 4}},
                           {"RightLeg", {40, 0, 0}}})
                     .at({0, 0.92f, -0.08f});
  key(*clip, 0, g());
  key(*clip, 0.1f, doubled);
  // The last key sits exactly at the clip's length, so a change to 0.46 has to be made in both
  // places.
  key(*clip, 0.46f, g());
  cleanStart(*clip);
  return clip;
}

ClipPtr heroDeathClip() {
  // The lambda runs on the first call only, and later calls return the same shared clip. Editing
  // the returned clip would therefore change it for every holder.
  static ClipPtr c = [] {
    auto clip = makeClip("Death", 2.2f);
    // lowered() subtracts from the default hips height, so the knees give way with the hips at
    // 0.7.
    Pose buckle = g().with({{"Head", {20, 0, 0}},
                            {"Spine", {20, 0, 0}},
                            {"LeftUpLeg", {-50, 0, -6}},
                            {"LeftLeg", {90, 0, 0}},
                            {"RightUpLeg", {-40, 0, 6}},
                            {"RightLeg", {80, 0, 0}},
                            {"LeftUpperArm", {0, 0, -20}},
                            {"RightUpperArm", {0, 0, 20}},
                            {"LeftForeArm", {-20, 0, 0}},
                            {"RightForeArm", {-20, 0, 0}}})
                       .lowered(0.3f);
    key(*clip, 0, g());
    key(*clip, 0.35f, buckle);
    key(*clip, 0.95f, lyingPose());
    // A second lying key at the clip's end holds the body still from 0.95 while the later events
    // fire.
    key(*clip, 2.2f, lyingPose());
    cleanStart(*clip);
    clip->event(0.0f, "Died_sound");
    // The landing sound shares its time with the first lying key; move both together.
    clip->event(0.95f, "Enemy_hitGround_sound");
    clip->event(1.6f, "show_deadDialog");
    clip->event(1.65f, "disableControls");
    clip->event(1.7f, "Spider_dead_hide_controls");
    clip->event(2.2f, "spider_death");
    return clip;
  }();
  return c;
}

ClipPtr thugKnockDownClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("KnockDown", 2.1f);
    // Long enough in the fall that a body thrown up by the clap is back on the ground before
    // it is pinned there.
    fallDown(*clip, 0.65f);
    // The lying pose is keyed at 0.65, 1.2 and 1.3, so the body rests on the ground for 0.65
    // before it starts to rise.
    key(*clip, 1.2f, lyingPose());
    // Standing is reached at 1.95, the time of the EnableMovement event below, and the clip keeps
    // 0.15 more in the guard.
    getUp(*clip, 1.3f, 1.95f);
    cleanStart(*clip);
    clip->event(0.0f, "Enemy_knockDown_sound");
    // Movement is turned off at the moment the fall reaches the lying pose, not at the start, so
    // this time must follow the value passed to fallDown().
    clip->event(0.65f, "DisableMovement");
    clip->event(0.65f, "Enemy_hitGround_sound");
    clip->event(1.95f, "EnableMovement");
    return clip;
  }();
  return c;
}

ClipPtr thugDeathClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Death", 1.5f);
    fallDown(*clip, 0.6f);
    // There is no getUp() here: the body stays in the lying pose from 0.6 to the end.
    key(*clip, 1.5f, lyingPose());
    cleanStart(*clip);
    // The body stops chasing and turning at once, and leaves the standing enemies' layer so the
    // hero's blows go to the living instead of the corpse.
    clip->event(0.0f, "DisableMovement");
    clip->event(0.0f, "Died_sound");
    clip->event(0.6f, "Enemy_hitGround_sound");
    // This fires 0.4 after the body lands and before the clip's end at 1.5.
    clip->event(1.0f, "DeactivateObject");
    return clip;
  }();
  return c;
}

ClipPtr sweepFallClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("SweepFall", 1.8f);
    fallDown(*clip, 0.45f);
    // The body lies from 0.45 to 1.0, sits at 1.35 and stands at 1.7. Unlike the knock-down, this
    // clip adds no movement events of its own.
    getUp(*clip, 1.0f, 1.7f);
    cleanStart(*clip);
    clip->event(0.0f, "Enemy_knockDown_sound");
    clip->event(0.45f, "Enemy_hitGround_sound");
    return clip;
  }();
  return c;
}

ClipPtr hangingIdleClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Hanging Idle", 1.2f);
    // No hips position is given, so the default height of 1.0 stays and just the limbs change.
    Pose hang = g().with({{"LeftUpperArm", {-150, 0, -20}},
                          {"RightUpperArm", {-150, 0, 20}},
                          {"LeftForeArm", {-30, 0, 0}},
                          {"RightForeArm", {-30, 0, 0}},
                          {"LeftUpLeg", {-10, 0, -4}},
                          {"LeftLeg", {30, 0, 0}},
                          {"RightUpLeg", {10, 0, 4}},
                          {"RightLeg", {20, 0, 0}}});
    key(*clip, 0, hang);
    // The thighs swing in opposite directions, the left from -10 to 12 and the right from 10 to
    // -14. The first and last keys are equal, so a repeat has no jump.
    key(*clip, 0.6f, hang.with({{"LeftUpLeg", {12, 0, -4}}, {"RightUpLeg", {-14, 0, 4}}, {"LeftLeg", {45, 0, 0}}}));
    key(*clip, 1.2f, hang);
    cleanStart(*clip);
    // Held in the hero's hand: no chasing, the body still, as while knocked down.
    clip->event(0.0f, "DisableMovement");
    return clip;
  }();
  return c;
}

ClipPtr deathGroundClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("DeathGround", 1.0f);
    // Two equal keys make a still pose for the whole second. This clip does not call cleanStart(),
    // so it sends none of those events.
    key(*clip, 0, lyingPose());
    key(*clip, 1.0f, lyingPose());
    clip->event(0.0f, "Enemy_hitGround_sound");
    return clip;
  }();
  return c;
}

ClipPtr standUpClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Stand Up", 1.0f);
    // Sitting is keyed at 0.45, just before movement comes back at 0.5, and the guard is reached
    // at 0.9 and held to 1.0.
    getUp(*clip, 0.0f, 0.9f);
    key(*clip, 1.0f, g());
    // Halfway up after a slam it is a fighter again (and falls if the slam left it above ground).
    clip->event(0.5f, "EnableMovement");
    return clip;
  }();
  return c;
}

}  // namespace vorn::content
