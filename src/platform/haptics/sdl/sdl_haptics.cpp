/*
 * Plays the Haptics service's rumbles through SDL. A request goes first to the motors of the open
 * game controllers, and to SDL's haptic devices only when no controller takes it; those devices
 * are opened on the first such request. The backend is installed even when SDL's haptic subsystem
 * fails to start, and then serves controllers alone.
 */
#include "platform/haptics/sdl/sdl_haptics.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"

namespace vorn::haptics {

namespace {

class SdlHaptics : public HapticsBackend {
 public:
  explicit SdlHaptics(bool hapticStarted) : hapticStarted_(hapticStarted) {}
  // Devices are closed before the subsystem they belong to. SDL counts starts and quits, so only a
  // start that succeeded is matched by a quit.
  ~SdlHaptics() override {
    for (SDL_Haptic* h : devices_) SDL_HapticClose(h);
    if (hapticStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool rumble(float strength, float seconds) override {
    // At least 1 ms: 0.0004 s would otherwise truncate to 0.
    const Uint32 ms = static_cast<Uint32>(std::max(1.0f, seconds * 1000.0f));
    if (rumbleControllers(strength, ms)) return true;
    return rumbleDevices(strength, ms);
  }

 private:
  // The game controllers the input feeder opened when they were plugged in.
  static bool rumbleControllers(float strength, Uint32 ms) {
    // Relies on a strength within 0..1, which Haptics::rumble ensures by clamping; 0.5 gives
    // 32767.
    const Uint16 motor = static_cast<Uint16>(strength * 0xFFFF);
    bool any = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (!SDL_IsGameController(i)) continue;
      // Null for a controller that has not been opened; it is passed over.
      SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
      if (pad && SDL_GameControllerRumble(pad, motor, motor, ms) == 0) any = true;
    }
    return any;
  }

  bool rumbleDevices(float strength, Uint32 ms) {
    if (!hapticStarted_) return false;
    openDevices();
    bool any = false;
    for (SDL_Haptic* h : devices_)
      if (SDL_HapticRumblePlay(h, strength, ms) == 0) any = true;
    return any;
  }

  // Opened once, and again when the number of devices changes.
  void openDevices() {
    const int count = SDL_NumHaptics();
    if (count == seenCount_) return;
    seenCount_ = count;
    // The list is rebuilt from index 0, so the old handles are closed first.
    for (SDL_Haptic* h : devices_) SDL_HapticClose(h);
    devices_.clear();
    for (int i = 0; i < count; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (!h) continue;
      // SDL requires the rumble init before SDL_HapticRumblePlay, so only devices that pass it are
      // kept.
      if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
        devices_.push_back(h);
      } else {
        SDL_HapticClose(h);
      }
    }
  }

  bool hapticStarted_;
  int seenCount_ = -1;
  std::vector<SDL_Haptic*> devices_;
};

}  // namespace

bool useSdlHaptics(World& world) {
  haptics::install(world);
  const bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!started) Log::write(std::string("Haptics: SDL's haptics did not start (") + SDL_GetError() + "); gamepads only");
  world.service<Haptics>()->setBackend(std::make_shared<SdlHaptics>(started));
  return started;
}

}  // namespace vorn::haptics
