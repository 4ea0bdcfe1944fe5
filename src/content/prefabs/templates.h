// Templates of the fighters and their layer numbers.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kHeroTemplate = "Hero";
inline constexpr const char* kThugTemplate = "Enemy/Thug";
// Named in the scene file ("Player", "Enemy"); 0 is the engine's "Default".
inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 11;
inline constexpr int kBuildingsLayer = 9;  // building walls and roofs

void registerHero(World& world);
void registerThug(World& world);

}  // namespace vorn::content
