// Templates of the fighters and their layer numbers.
#pragma once
#include <span>
#include <string>

#include "content/assets/rig.h"
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kHeroTemplate = "Hero";
inline constexpr const char* kThugTemplate = "Enemy/Thug";
// Below the hero: the holder of the model that plays, and the hero's own model in it.
inline constexpr const char* kPlayerDataName = "PlayerData";
inline constexpr const char* kHeroModelName = "HeroModel";
// Named in the scene file ("Player", "Enemy", "Buildings"); 0 is the engine's "Default".
inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 11;
// Building walls and roofs: what the web sticks to and the wall run uses; walkable like the ground.
inline constexpr int kBuildingsLayer = 9;

// The hero and every shop skin ("Skin/<name>", skins.h).
void registerHero(World& world);
// A hero model (a root object named `name`) with the body `parts`: what the hero holds and
// what every skin is.
GameObject& buildHeroModel(World& world, const std::string& name, std::span<const PartDef> parts);
void registerThug(World& world);

}  // namespace vorn::content
