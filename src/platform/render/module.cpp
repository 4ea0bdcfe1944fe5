/*
 * Creates the world's render services up front, then hooks in a visibility update that takes the
 * counting path only in frames where draw counts are wanted.
 */
#include "platform/render/module.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/render/draw_counts.h"
#include "platform/render/light.h"
#include "platform/render/visibility.h"

namespace vorn::render {

void install(World& world) {
  VisibilitySystem::of(world);
  RenderSettings::of(world);
  FrameDrawCounts& counts = FrameDrawCounts::of(world);
  world.onStage(Stage::Visibility, 0, [](World& w) {
    VisibilitySystem& visibility = VisibilitySystem::of(w);
    FrameDrawCounts& drawn = FrameDrawCounts::of(w);
    if (drawn.wanted())
      drawn.reportCounted(visibility.updateCounting(RenderSettings::of(w)));
    else
      visibility.update();
  });
  // Holds the counts by reference, so the service must outlive this section.
  world.addDumpSection("drawCounts", [&counts](nlohmann::json& out) { counts.dump(out); });
}

}  // namespace vorn::render
