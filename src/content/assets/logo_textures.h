// The game's badge for the statistics overlay, drawn in code: "renderedLogo" (the game's name
// in a rounded badge) and "renderedLogoMark" (the small mark shown in its place).
#pragma once
#include <memory>

#include "platform/core/fwd.h"
#include "platform/render/texture.h"

namespace vorn::content {

inline constexpr const char* kLogoTexture = "renderedLogo";
inline constexpr const char* kLogoMarkTexture = "renderedLogoMark";

// Registers both with the world, made at their first use.
void registerLogoTextures(World& world);

std::shared_ptr<Texture> makeRenderedLogo();
std::shared_ptr<Texture> makeRenderedLogoMark();

}  // namespace vorn::content
