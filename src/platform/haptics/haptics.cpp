#include "platform/haptics/haptics.h"

#include <algorithm>
#include <utility>

#include "platform/core/world.h"

namespace vorn {

bool Haptics::rumble(float strength, float seconds) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  if (!backend_ || !(strength > 0) || !(seconds > 0)) return false;  // NaN too
  // Real time: a rumble on the hero's end plays on while the game's time stands still.
  const double now = world_.time().unscaledTime;
  const double until = now + seconds;
  if (now < playingUntil_ && until <= playingUntil_ && strength <= playingStrength_) return false;
  if (!backend_->rumble(strength, seconds)) return false;
  playingUntil_ = until;
  playingStrength_ = strength;
  return true;
}

void Haptics::setBackend(std::shared_ptr<HapticsBackend> backend) {
  backend_ = std::move(backend);
  playingUntil_ = -1;
  playingStrength_ = 0;
}

namespace haptics {

void install(World& world) {
  if (world.service<Haptics>()) return;
  world.addService(std::make_shared<Haptics>(world));
}

}  // namespace haptics

}  // namespace vorn
