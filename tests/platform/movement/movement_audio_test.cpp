// Footstep pacing of the movement audio.
#include "platform/movement/movement_audio.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

int stepsOver(float seconds, float speed, bool grounded, float stride = 1.8f) {
  float walked = 0;
  int n = 0;
  for (float t = 0; t < seconds; t += 0.02f)
    n += advanceFootsteps(walked, speed, 0.02f, grounded, stride, 0.5f);
  return n;
}

TEST(Footsteps, OneStepPerStrideOnTheGroundOnly) {
  struct Case {
    float speed;
    bool grounded;
    int steps;
  };
  const Case cases[] = {
      {7.0f, true, 38},  // 10 s at 7 m/s over 1.8 m strides
      {3.6f, true, 20},
      {0.3f, true, 0},   // shuffling: silent
      {7.0f, false, 0},  // in the air: silent
  };
  for (const Case& c : cases) EXPECT_NEAR(stepsOver(10, c.speed, c.grounded), c.steps, 1) << c.speed;
}

TEST(Footsteps, SettingOffStepsSoonerThanAFullStride) {
  float walked = 5;                                      // left over from a long walk
  advanceFootsteps(walked, 0, 0.02f, true, 1.8f, 0.5f);  // stop
  int frames = 0;
  while (!advanceFootsteps(walked, 7, 0.02f, true, 1.8f, 0.5f)) ++frames;
  EXPECT_LT(frames * 0.02f * 7, 1.8f * 0.5f);
}

}  // namespace
}  // namespace vorn
