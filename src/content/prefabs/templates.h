// Templates of the fighters and their layer numbers.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kHeroTemplate = "Hero";
inline constexpr const char* kThugTemplate = "Enemy/Thug";
inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 11;

// Names layers 8 ("Player") and 11 ("Enemy"); 0 is the engine's "Default".
void nameLayers(World& world);
void registerHero(World& world);
void registerThug(World& world);

}  // namespace vorn::content
