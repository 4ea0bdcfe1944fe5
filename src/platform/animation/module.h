// The animation module: the AnimationSystem service and its frame stage.
#pragma once

namespace vorn {
class World;
namespace animation {
void install(World& world);
}  // namespace animation
}  // namespace vorn
