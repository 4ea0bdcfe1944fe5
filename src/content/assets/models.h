// The two bodies: the huge brawling hero and the street thug, on the shared skeleton.
#pragma once
#include "content/assets/rig.h"

namespace vorn::content {

// The hero's own look (the shop's skins are others on the same skeleton, skins.h).
std::span<const PartDef> heroParts();
// Hangs the hero's parts (or a skin's) on a fresh skeleton under `model`.
BoneMap buildHeroBody(World& world, GameObject& model, std::span<const PartDef> parts = heroParts());
BoneMap buildThugBody(World& world, GameObject& model);

}  // namespace vorn::content
