// Frame and physics time of the world.
#pragma once
#include <cstdint>

namespace vorn {

struct Time {
  // Scaled frame time; inside a physics step it reads as the fixed step, as hooks expect.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // cap on the (unscaled) frame time before scaling
  double time = 0;           // scaled seconds since the world began
  double unscaledTime = 0;   // real seconds since the world began
  double fixedTime = 0;      // scaled time of the last physics step
  double accumulator = 0;    // scaled time not yet consumed by physics steps
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace vorn
