// The screen UI of the fight: the canvas, the in-game controls with their holder, the hero's
// health bar, the power bar and plus button, the dead dialog and the view kept behind it.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

struct FightUi {
  GameObject* canvas;
  GameObject* deadView;  // the camera shown when the hero's life ends
};

// Builds "Canvas" with everything on it.
FightUi buildFightUi(World& world);

}  // namespace vorn::content
