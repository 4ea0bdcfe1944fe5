// The Haptics service: short rumbles in the player's hand (a phone's vibrator, a gamepad's
// motors). The game asks for a rumble of a strength (0..1) and a length; a backend plays it.
//
// Requests that come together merge: one that would end sooner and be no stronger than the
// rumble already playing is dropped, so ten enemies caught by one blow give one rumble, not ten
// stacked ones. Where nothing can rumble (no backend, no device) a request does nothing.
#pragma once
#include <memory>

#include "platform/core/fwd.h"

namespace vorn {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  // Plays a rumble now, replacing any playing one; false when no device took it.
  virtual bool rumble(float strength, float seconds) = 0;
};

class Haptics {
 public:
  explicit Haptics(World& world) : world_(world) {}
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // Asks for a rumble; strength is clamped to 0..1, and a request of no strength or length is
  // ignored. True when a backend was asked to play it.
  bool rumble(float strength, float seconds);

  // The backend that plays the rumbles (none: nothing rumbles).
  void setBackend(std::shared_ptr<HapticsBackend> backend);
  HapticsBackend* backend() const { return backend_.get(); }

 private:
  World& world_;
  std::shared_ptr<HapticsBackend> backend_;
  double playingUntil_ = -1;  // real time the rumble playing now ends
  float playingStrength_ = 0;
};

namespace haptics {
// Adds the Haptics service with no backend (the window build gives it SDL's).
void install(World& world);
}  // namespace haptics

}  // namespace vorn
