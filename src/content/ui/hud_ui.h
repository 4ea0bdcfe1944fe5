// The fight's heads-up display on the canvas: the mission banner ("MissionUI"), the money
// counter with its coin ("MoneyUI", the wallet), the not-enough-money dialog and the minimap.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

// The balance of a first launch, when nothing is saved yet (scene01.json gives the game's own).
inline constexpr const char* kStartingBalance = "0";

void addHud(World& world, GameObject& canvas);

}  // namespace vorn::content
