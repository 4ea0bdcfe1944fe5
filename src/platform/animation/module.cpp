/*
 * Adds the animation service to a world and advances it in the Animation stage; a repeated install
 * returns early, so the callback is registered once.
 */
#include "platform/animation/module.h"

#include <memory>

#include "platform/animation/animation_system.h"
#include "platform/core/world.h"

namespace vorn::animation {

void install(World& world) {
  if (world.service<AnimationSystem>()) return;
  world.addService(std::make_shared<AnimationSystem>());
  world.onStage(Stage::Animation, 0, [](World& w) {
    w.service<AnimationSystem>()->advance(w.time().deltaTime, w.time().unscaledDeltaTime);
  });
}

}  // namespace vorn::animation
