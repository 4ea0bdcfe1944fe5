// Everything the game is made of, registered on a world: sounds, clips, templates built by code,
// and the scene files of data/ (among them "Scene 01").
#pragma once
#include <memory>

#include "platform/core/fwd.h"

namespace vorn {
class SceneFile;
}

namespace vorn::content {

inline constexpr const char* kSceneName = "Scene 01";

// Throws DataError (scene_file.h) when a scene file is malformed.
void registerContent(World& world);
// Starts making the slowest assets (the music, the sounds, the shop's portraits, the icons) on
// threads of their own; registerContent then takes them as they are done. The window app calls
// it first thing, so they are made while the window and the renderer start.
void startBakingAssets();
// Registers one scene file as registerContent does its own: a file naming "Scene 01" becomes
// the game's scene (a test's stand-in street, say).
void registerDataFile(World& world, std::shared_ptr<const SceneFile> file);

}  // namespace vorn::content
