// Everything the game's scene needs, registered on a world: sounds, effect and fighter
// templates, and the scene "Scene 01".
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kSceneName = "Scene 01";

void registerContent(World& world);

}  // namespace vorn::content
