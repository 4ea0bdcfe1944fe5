// The screen UI of the fight: the canvas, the in-game controls with their holder, the hero's
// health bar, the power bar and plus button, and the dead dialog.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

struct FightUi {
  GameObject* canvas;
  GameObject* deadBackdrop;  // shown when the hero's life ends
};

// Builds "Canvas" with everything on it.
FightUi buildFightUi(World& world);

}  // namespace vorn::content
