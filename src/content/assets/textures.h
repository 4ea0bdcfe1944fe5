// The game's own textures, painted in code and kept as world assets: the arena's ring on the
// ground and the coin of the money counter.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

namespace texture {
inline constexpr const char* kRing = "ring";
inline constexpr const char* kCoin = "coin";
}  // namespace texture

void registerTextures(World& world);

}  // namespace vorn::content
