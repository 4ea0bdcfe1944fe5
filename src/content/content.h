// Everything the game is made of, registered on a world: sounds, clips, templates built by code,
// and the scene files of data/ (among them "Scene 01").
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kSceneName = "Scene 01";

// Throws DataError (scene_file.h) when a scene file is malformed.
void registerContent(World& world);

}  // namespace vorn::content
