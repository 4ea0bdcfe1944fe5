// The two bodies: the huge brawling hero and the street thug, on the shared skeleton.
#pragma once
#include "content/assets/rig.h"

namespace vorn::content {

// Hangs the hero's parts on a fresh skeleton under `model`.
BoneMap buildHeroBody(World& world, GameObject& model);
BoneMap buildThugBody(World& world, GameObject& model);

}  // namespace vorn::content
