// Idle, walk, run, jump, fall and land on the shared skeleton.
#include "content/assets/clips.h"
#include "content/assets/pose.h"

namespace vorn::content {

namespace {
// A stride pose: left leg forward by `swing` degrees, arms countering, knee of the back leg bent.
Pose stride(float swing, float knee, float arm, float lean, float hipsY) {
  // A negative x swings a thigh or upper arm forward. Part of the arm swing goes into the elbows:
  // at 18 the left forearm is at -75.4 and the right at -64.6.
  return guardPose()
      .with({{"Spine", {lean, 0, 0}},
             {"LeftUpLeg", {-swing, 0, -3}},
             {"LeftLeg", {8, 0, 0}},
             {"LeftFoot", {swing * 0.4f, 0, 0}},
             {"RightUpLeg", {swing, 0, 3}},
             {"RightLeg", {knee, 0, 0}},
             {"RightFoot", {-10, 0, 0}},
             {"LeftUpperArm", {arm, 0, -12}},
             {"LeftForeArm", {-70 - arm * 0.3f, 0, 0}},
             {"RightUpperArm", {-arm, 0, 12}},
             {"RightForeArm", {-70 + arm * 0.3f, 0, 0}}})
      .at({0, hipsY, 0});
}

// The same stride with the sides swapped.
Pose mirrored(const Pose& p) {
  // Angles are read from p and written to the copy, so a pair can trade values without one side
  // overwriting the other first. A bone with no partner, such as the Spine, stays as copied.
  Pose m = p;
  for (BoneRot& b : m.bones) {
    std::string n = b.bone;
    for (const BoneRot& o : p.bones) {
      std::string on = o.bone;
      bool swap = (n.starts_with("Left") && on == "Right" + n.substr(4)) ||
                  (n.starts_with("Right") && on == "Left" + n.substr(5));
      // A reflection across the body's middle keeps the pitch about x and flips y and z: a
      // LeftUpLeg of (-24, 0, -3) becomes a RightUpLeg of (-24, 0, 3).
      if (swap) b.euler = {o.euler.x, -o.euler.y, -o.euler.z};
    }
  }
  return m;
}

// A passing pose: legs under the body, the swinging knee lifted.
Pose passing(float knee, float lean, float hipsY) {
  // The left leg stands and the right one swings, so this pose has to follow a stride with the
  // left leg in front, as it does in cycle.
  return guardPose()
      .with({{"Spine", {lean, 0, 0}},
             {"LeftUpLeg", {-2, 0, -3}},
             {"LeftLeg", {6, 0, 0}},
             {"RightUpLeg", {-18, 0, 3}},
             {"RightLeg", {knee, 0, 0}},
             {"RightFoot", {-20, 0, 0}},
             {"LeftUpperArm", {-8, 0, -12}},
             {"LeftForeArm", {-75, 0, 0}},
             {"RightUpperArm", {-8, 0, 12}},
             {"RightForeArm", {-75, 0, 0}}})
      .at({0, hipsY, 0});
}

// Two paces: contact and pass, then both mirrored. The last key repeats the first, so the loop
// closes without a jump. The 0.62 second run has its keys at 0, 0.155, 0.31, 0.465 and 0.62.
ClipPtr cycle(const char* name, float length, const Pose& contact, const Pose& pass) {
  auto c = makeClip(name, length);
  key(*c, 0, contact);
  key(*c, length * 0.25f, pass);
  key(*c, length * 0.5f, mirrored(contact));
  key(*c, length * 0.75f, mirrored(pass));
  key(*c, length, contact);
  return c;
}
}  // namespace

ClipPtr idleClip() {
  // Built on the first call and kept; later calls return the same clip. The other clips here work
  // the same way.
  static ClipPtr c = [] {
    auto clip = makeClip("Idle", 2.0f);
    const Pose& g = guardPose();
    key(*clip, 0, g);
    key(*clip, 1.0f, g.with({{"Chest", {0, 0, 0}}, {"Head", {-5, 0, 0}}}).lowered(0.015f));
    key(*clip, 2.0f, g);
    return clip;
  }();
  return c;
}

ClipPtr walkClip() {
  static ClipPtr c = cycle("Walk", 1.0f, stride(24, 22, 18, 6, 0.98f), passing(40, 6, 1.02f));
  return c;
}

ClipPtr runClip() {
  static ClipPtr c = cycle("Run", 0.62f, stride(44, 55, 40, 16, 0.95f), passing(85, 16, 1.03f));
  return c;
}

ClipPtr jumpClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Jump", 0.5f);
    const Pose& g = guardPose();
    // Thigh, shin and foot pitches cancel out, -45 + 75 - 30 = 0, so the feet keep the hips' pitch
    // however far the knees fold. Hold that sum when changing the depth.
    Pose crouch = g.with({{"LeftUpLeg", {-45, 0, -4}}, {"LeftLeg", {75, 0, 0}}, {"LeftFoot", {-30, 0, 0}},
                          {"RightUpLeg", {-45, 0, 4}}, {"RightLeg", {75, 0, 0}}, {"RightFoot", {-30, 0, 0}},
                          {"Spine", {18, 0, 0}}})
                       .lowered(0.2f);
    Pose stretch = g.with({{"LeftUpLeg", {0, 0, -4}}, {"LeftLeg", {5, 0, 0}}, {"RightUpLeg", {10, 0, 4}},
                           {"RightLeg", {20, 0, 0}}, {"LeftUpperArm", {-150, 0, -20}}, {"LeftForeArm", {-20, 0, 0}},
                           {"RightUpperArm", {-150, 0, 20}}, {"RightForeArm", {-20, 0, 0}}, {"Spine", {-6, 0, 0}}});
    // Built from the guard, not from the stretch, so the raised arms come back down. The clip ends
    // here and does not return to its first key.
    Pose tuck = g.with({{"LeftUpLeg", {-60, 0, -6}}, {"LeftLeg", {90, 0, 0}}, {"RightUpLeg", {-40, 0, 6}},
                        {"RightLeg", {100, 0, 0}}});
    key(*clip, 0, crouch);
    key(*clip, 0.15f, stretch);
    key(*clip, 0.5f, tuck);
    return clip;
  }();
  return c;
}

ClipPtr fallClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Fall", 0.8f);
    Pose a = guardPose().with({{"LeftUpperArm", {-40, 0, -70}}, {"LeftForeArm", {-30, 0, 0}},
                               {"RightUpperArm", {-40, 0, 70}}, {"RightForeArm", {-30, 0, 0}},
                               {"LeftUpLeg", {-30, 0, -8}}, {"LeftLeg", {50, 0, 0}},
                               {"RightUpLeg", {-10, 0, 8}}, {"RightLeg", {30, 0, 0}}});
    // The thighs trade places, -30 and -10 becoming -12 and -32, while forearms and shins carry
    // over from a.
    Pose b = a.with({{"LeftUpperArm", {-55, 0, -60}}, {"RightUpperArm", {-55, 0, 60}},
                     {"LeftUpLeg", {-12, 0, -8}}, {"RightUpLeg", {-32, 0, 8}}});
    key(*clip, 0, a);
    key(*clip, 0.4f, b);
    key(*clip, 0.8f, a);
    return clip;
  }();
  return c;
}

ClipPtr landClip() {
  static ClipPtr c = [] {
    auto clip = makeClip("Land", 0.35f);
    // The leg pitches cancel out here too: -55 + 95 - 40 = 0. The clip opens at its deepest point
    // and ends on the guard, where Idle starts.
    Pose squat = guardPose()
                     .with({{"LeftUpLeg", {-55, 0, -6}}, {"LeftLeg", {95, 0, 0}}, {"LeftFoot", {-40, 0, 0}},
                            {"RightUpLeg", {-55, 0, 6}}, {"RightLeg", {95, 0, 0}}, {"RightFoot", {-40, 0, 0}},
                            {"Spine", {25, 0, 0}}})
                     .lowered(0.28f);
    key(*clip, 0, squat);
    key(*clip, 0.35f, guardPose());
    return clip;
  }();
  return c;
}

}  // namespace vorn::content
