// The game's one scene: menus and city together. Restarts load it again.
#pragma once

namespace vorn {

inline constexpr const char* kGameScene = "Scene 01";

}  // namespace vorn
