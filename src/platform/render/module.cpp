#include "platform/render/module.h"

#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/visibility.h"

namespace vorn::render {

void install(World& world) {
  VisibilitySystem::of(world);
  RenderSettings::of(world);
  world.onStage(Stage::Visibility, 0, [](World& w) { VisibilitySystem::of(w).update(); });
}

}  // namespace vorn::render
