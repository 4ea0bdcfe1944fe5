// Rumble through SDL: every open game controller's motors, or else SDL's haptic devices (on a
// phone, its vibrator).
#pragma once
#include "platform/core/fwd.h"

namespace vorn::haptics {

// Starts SDL's haptics and gives the world's Haptics service the SDL backend. False (logged)
// when SDL's haptics cannot start; controllers may still rumble then.
bool useSdlHaptics(World& world);

}  // namespace vorn::haptics
