// The blows. Each clip starts clean (points off, tags cleared), whooshes as the blow starts,
// and switches its attack point on only for the moment of impact.
#include "content/assets/clips.h"
#include "content/assets/pose.h"

namespace vorn::content {

namespace {
// The guard is the base of every pose here, and each clip starts and ends on it, so one blow can
// follow another without a jump.
const Pose& g() { return guardPose(); }

// Times on the clip's own clock, in the order whoosh, on, off; all three must fall within the
// clip's length.
struct BlowTiming {
  float whoosh, on, off;
};

// The point's name is the front part of both event names: "right_arm" gives "right_arm_attack_On"
// and "right_arm_attack_Off". A misspelt point still builds a clip, but with events of another
// name.
void blowEvents(AnimationClip& c, const char* point, BlowTiming t) {
  cleanStart(c);
  c.event(t.whoosh, "Attack_FX");
  c.event(t.on, std::string(point) + "_attack_On");
  c.event(t.off, std::string(point) + "_attack_Off");
}

// Only the bones that differ from the guard are listed; the rest keep their guard angles. The
// chest turns to -24 here and to +26 in leftStraight, so each punch carries its own shoulder
// forward.
Pose rightJab() {
  return g().with({{"Chest", {2, -24, 0}},
                   {"Spine", {8, -10, 0}},
                   {"RightUpperArm", {-86, -6, 4}},
                   {"RightForeArm", {-8, 0, 0}},
                   {"LeftUpperArm", {-34, 14, -16}},
                   {"LeftUpLeg", {-22, 0, -4}},
                   {"RightUpLeg", {14, 0, 4}}});
}

Pose leftStraight() {
  return g().with({{"Chest", {2, 26, 0}},
                   {"Spine", {8, 10, 0}},
                   {"LeftUpperArm", {-88, 6, -4}},
                   {"LeftForeArm", {-6, 0, 0}},
                   {"RightUpperArm", {-30, -14, 16}}});
}

// upLeg and leg must name the same leg. side scales the thigh's sideways angle, so 1 gives 4
// degrees and -1 would mirror it to -4. Spine and chest pitch the opposite way to the punches, as
// a counterweight to the raised leg.
Pose frontKick(const char* upLeg, const char* leg, float side) {
  return g().with({{"Spine", {-12, 0, 0}},
                   {"Chest", {-6, 0, 0}},
                   {upLeg, {-88, 0, side * 4}},
                   {leg, {4, 0, 0}},
                   {"LeftUpperArm", {-40, 10, -30}},
                   {"RightUpperArm", {-40, -10, 30}}});
}
}  // namespace

ClipPtr heroPunch1Clip() {
  // Built on the first call and then shared by every caller, so a change made through the returned
  // pointer would reach all of them. The other clips here follow the same pattern.
  static ClipPtr c = [] {
    auto clip = makeClip("Punch1", 0.45f);
    key(*clip, 0, g());
    key(*clip, 0.1f, rightJab());
    // The elbow eases from -8 to -20 degrees while the rest of the jab holds, so the arm gives a
    // little before it goes back to guard.
    key(*clip, 0.24f, rightJab().with({{"RightForeArm", {-20, 0, 0}}}));
    key(*clip, 0.45f, g());
    // The point goes on at 0.07, just before full reach at 0.1, and off at 0.22, before the arm
    // starts back at 0.24.
    blowEvents(*clip, "right_arm", {0.02f, 0.07f, 0.22f});
    return clip;
  }();
  return c;
}

ClipPtr heroPunch2Clip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Punch2", 0.45f);
    key(*clip, 0, g());
    key(*clip, 0.1f, leftStraight());
    key(*clip, 0.24f, leftStraight().with({{"LeftForeArm", {-20, 0, 0}}}));
    key(*clip, 0.45f, g());
    blowEvents(*clip, "left_arm", {0.02f, 0.07f, 0.22f});
    return clip;
  }();
  return c;
}

ClipPtr heroPunch3Clip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Punch3", 0.7f);
    Pose windUp = g().with({{"Chest", {-4, -34, 0}},
                            {"Spine", {0, -12, 0}},
                            {"LeftUpperArm", {-50, 0, -80}},
                            {"LeftForeArm", {-60, 0, 0}}});
    // The chest goes from -34 in the wind-up to +42 here, a turn of 76 degrees in 0.14, which
    // gives the blow its weight.
    Pose haymaker = g().with({{"Chest", {10, 42, 0}},
                              {"Spine", {14, 16, 0}},
                              {"LeftUpperArm", {-92, 20, -10}},
                              {"LeftForeArm", {-14, 0, 0}},
                              {"LeftUpLeg", {-34, 0, -4}},
                              {"LeftLeg", {30, 0, 0}}})
                         .lowered(0.06f);
    key(*clip, 0, g());
    key(*clip, 0.16f, windUp);
    key(*clip, 0.3f, haymaker);
    // The same pose keyed twice holds it from 0.3 to 0.46, so the arm is still out when the point
    // goes off at 0.42.
    key(*clip, 0.46f, haymaker);
    key(*clip, 0.7f, g());
    blowEvents(*clip, "left_arm", {0.14f, 0.22f, 0.42f});
    // The tag marks this as a heavy blow. It is added after blowEvents, whose cleanStart clears
    // the tags, and it lasts until 0.46, so it covers the whole time the point is on (0.22 to
    // 0.42).
    clip->event(0.0f, "TagLeft_Arm");
    clip->event(0.46f, "UnTagLeft_Arm");
    return clip;
  }();
  return c;
}

ClipPtr heroKick1Clip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Kick1", 0.55f);
    // The knee is folded to 95 degrees first; frontKick then opens it to 4 while the thigh rises
    // only from -80 to -88, so the lower leg makes the snap.
    Pose chamber = g().with({{"RightUpLeg", {-80, 0, 4}}, {"RightLeg", {95, 0, 0}}, {"Spine", {-4, 0, 0}}});
    key(*clip, 0, g());
    key(*clip, 0.12f, chamber);
    key(*clip, 0.22f, frontKick("RightUpLeg", "RightLeg", 1));
    key(*clip, 0.34f, frontKick("RightUpLeg", "RightLeg", 1));
    key(*clip, 0.55f, g());
    blowEvents(*clip, "right_leg", {0.06f, 0.16f, 0.34f});
    return clip;
  }();
  return c;
}

ClipPtr heroKick2Clip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Kick2", 0.75f);
    Pose chamber = g().with({{"Hips", {0, 20, 0}}, {"LeftUpLeg", {-70, 0, -20}}, {"LeftLeg", {100, 0, 0}}});
    // The hips turn on from 20 to 40 degrees and the thigh swings out from -20 to -58, so the leg
    // comes round from the side, not straight ahead.
    Pose roundhouse = g().with({{"Hips", {0, 40, -12}},
                                {"Spine", {-10, 10, 10}},
                                {"LeftUpLeg", {-78, -10, -58}},
                                {"LeftLeg", {8, 0, 0}},
                                {"RightUpLeg", {4, 0, 6}},
                                {"RightLeg", {10, 0, 0}},
                                {"LeftUpperArm", {-30, 0, -50}},
                                {"RightUpperArm", {-50, 0, 40}}});
    key(*clip, 0, g());
    key(*clip, 0.15f, chamber);
    key(*clip, 0.3f, roundhouse);
    key(*clip, 0.46f, roundhouse);
    key(*clip, 0.75f, g());
    blowEvents(*clip, "left_leg", {0.12f, 0.22f, 0.44f});
    // As in Punch3, the tag outlasts the attack point: the point goes off at 0.44, the tag at
    // 0.48.
    clip->event(0.0f, "TagLeft_Leg");
    clip->event(0.48f, "UnTagLeft_Leg");
    return clip;
  }();
  return c;
}

ClipPtr thugAttackClip(int which) {
  // The first call builds all three clips, whichever one is asked for.
  static ClipPtr clips[3] = {
      [] {
        auto clip = makeClip("Attack1", 0.8f);
        // The chest winds to +18 and rightJab takes it to -24. The arm is out at 0.36, against 0.1
        // in the hero's Punch1, so the player has time to see the blow coming.
        Pose windUp = g().with({{"Chest", {0, 18, 0}}, {"RightUpperArm", {-30, 0, 30}}, {"RightForeArm", {-120, 0, 0}}});
        key(*clip, 0, g());
        key(*clip, 0.22f, windUp);
        key(*clip, 0.36f, rightJab());
        key(*clip, 0.5f, rightJab());
        key(*clip, 0.8f, g());
        blowEvents(*clip, "right_arm", {0.24f, 0.32f, 0.5f});
        return clip;
      }(),
      [] {
        auto clip = makeClip("Attack2", 0.8f);
        // The wind-up of Attack1 mirrored, leading into the hero's leftStraight pose.
        Pose windUp = g().with({{"Chest", {0, -18, 0}}, {"LeftUpperArm", {-30, 0, -40}}, {"LeftForeArm", {-110, 0, 0}}});
        key(*clip, 0, g());
        key(*clip, 0.22f, windUp);
        key(*clip, 0.36f, leftStraight());
        key(*clip, 0.5f, leftStraight());
        key(*clip, 0.8f, g());
        blowEvents(*clip, "left_arm", {0.24f, 0.32f, 0.5f});
        return clip;
      }(),
      [] {
        auto clip = makeClip("Attack3", 0.9f);
        Pose chamber = g().with({{"RightUpLeg", {-75, 0, 4}}, {"RightLeg", {100, 0, 0}}});
        key(*clip, 0, g());
        key(*clip, 0.25f, chamber);
        key(*clip, 0.4f, frontKick("RightUpLeg", "RightLeg", 1));
        key(*clip, 0.55f, frontKick("RightUpLeg", "RightLeg", 1));
        key(*clip, 0.9f, g());
        blowEvents(*clip, "right_leg", {0.26f, 0.36f, 0.55f});
        return clip;
      }(),
  };
  // An index outside 0 to 2 falls back to the first clip: -1 and 3 both give Attack1.
  return clips[which < 0 || which > 2 ? 0 : which];
}

ClipPtr thunderclapClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Thunderclap", 1.25f);
    Pose spread = g().with({{"Spine", {-8, 0, 0}},
                            {"Chest", {-10, 0, 0}},
                            {"Head", {-16, 0, 0}},
                            {"LeftUpperArm", {-100, 0, -85}},
                            {"LeftForeArm", {-10, 0, 0}},
                            {"RightUpperArm", {-100, 0, 85}},
                            {"RightForeArm", {-10, 0, 0}}});
    Pose clap = g().with({{"Spine", {16, 0, 0}},
                          {"Chest", {10, 0, 0}},
                          {"LeftUpperArm", {-90, 14, 6}},
                          {"LeftForeArm", {-6, 0, 0}},
                          {"RightUpperArm", {-90, -14, -6}},
                          {"RightForeArm", {-6, 0, 0}},
                          {"LeftUpLeg", {-40, 0, -14}},
                          {"LeftLeg", {55, 0, 0}},
                          {"RightUpLeg", {-10, 0, 14}},
                          {"RightLeg", {40, 0, 0}}})
                     .lowered(0.16f);
    key(*clip, 0, g());
    key(*clip, 0.45f, spread);
    // The arms open 10 degrees further between 0.45 and 0.8, so the long wind-up keeps moving.
    key(*clip, 0.8f, spread.with({{"LeftUpperArm", {-110, 0, -95}}, {"RightUpperArm", {-110, 0, 95}}}));
    key(*clip, 0.95f, clap);
    key(*clip, 1.1f, clap);
    key(*clip, 1.25f, g());
    // No attack point is switched here, so blowEvents is not used and the clean start is asked for
    // directly.
    cleanStart(*clip);
    // The sound starts as the arms begin to close, 0.15 before the hands meet at 0.95.
    clip->event(0.8f, "Attack_FX");
    // Sent 0.05 before the clip's end; a later time risks being lost if the state is left early.
    clip->event(1.2f, "make_clap_false");
    return clip;
  }();
  return c;
}

ClipPtr grabAndSlamClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Grab And Slam", 1.4f);
    Pose reach = g().with({{"RightUpperArm", {-88, 0, 4}}, {"RightForeArm", {-4, 0, 0}}, {"Spine", {18, 0, 0}}});
    Pose lift = g().with({{"RightUpperArm", {-170, 0, 10}}, {"RightForeArm", {-10, 0, 0}}, {"Spine", {-10, 0, 0}}});
    Pose slam = g().with({{"RightUpperArm", {-50, 0, 6}}, {"RightForeArm", {-10, 0, 0}}, {"Spine", {34, 0, 0}},
                          {"LeftUpLeg", {-50, 0, -10}}, {"LeftLeg", {70, 0, 0}}})
                    .lowered(0.2f);
    key(*clip, 0, g());
    key(*clip, 0.3f, reach);
    key(*clip, 0.7f, lift);
    key(*clip, 1.0f, slam);
    key(*clip, 1.4f, g());
    cleanStart(*clip);
    // The grab comes just before the arm is fully out at 0.3, so the hold is in place before the
    // lift begins.
    clip->event(0.28f, "make_Hand_grab");
    clip->event(0.95f, "Attack_FX");
    // Let go at the very key where the slam reaches its lowest point; an earlier release would
    // drop the victim in mid-swing.
    clip->event(1.0f, "relieve_enenmy");
    return clip;
  }();
  return c;
}

}  // namespace vorn::content
