// A haptics backend that keeps every rumble it is asked to play, for tests.
#pragma once
#include <vector>

#include "platform/haptics/haptics.h"

namespace vorn {

struct RumbleRequest {
  float strength = 0;
  float seconds = 0;
};

class RecordingHaptics : public HapticsBackend {
 public:
  bool rumble(float strength, float seconds) override {
    requests.push_back({strength, seconds});
    return true;
  }

  std::vector<RumbleRequest> requests;
};

}  // namespace vorn
