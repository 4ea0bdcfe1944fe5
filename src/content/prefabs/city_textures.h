// The city's textures, painted by code: the street tile (one crossing with its lane marks and
// zebra crossings, repeated over the whole street grid), paving, grass, glass facades, roofs and water.
#pragma once
#include <memory>

#include "platform/core/fwd.h"
#include "platform/math/math.h"

namespace vorn {
struct Texture;
}

namespace vorn::content {

inline constexpr const char* kStreetTexture = "city/streets";
inline constexpr const char* kPavingTexture = "city/paving";
inline constexpr const char* kGrassTexture = "city/grass";
inline constexpr const char* kRibbonTexture = "city/ribbon";
inline constexpr const char* kRoofTexture = "city/roof";
inline constexpr const char* kWaterTexture = "city/water";

struct StreetLook {
  Vec2 pitch{60, 60};  // the tile: one block and one street along x and z
  float streetWidth = 16;
  float laneOffset = 3.5f;
  Color asphalt{0.3f, 0.3f, 0.32f, 1};
  Color marks{0.92f, 0.9f, 0.82f, 1};
  int pixels = 512;
};

// The tile centred on a crossing: texture columns run along world z, rows along world x (how a
// box's top face maps them), so a box of whole tiles puts a crossing at every street crossing.
std::shared_ptr<Texture> paintStreetTile(const StreetLook& look);
// Adds the textures that do not depend on a city's plan (paving, grass, facades, roofs, water).
void registerCityTextures(World& world);

}  // namespace vorn::content
