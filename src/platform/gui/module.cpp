#include "platform/gui/module.h"

#include <memory>

#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/input/module.h"

namespace vorn::gui {

void install(World& world) {
  if (world.service<Gui>()) return;
  input::install(world);
  world.addService(std::make_shared<Gui>(world));
  // Last of the Render stage, so the renderer has drawn the scene beneath the GUI; and
  // first after onGui.
  world.onStage(Stage::Render, 1000000, [](World& w) { w.service<Gui>()->beginPass(); });
  world.onStage(Stage::AfterGui, -1000000, [](World& w) { w.service<Gui>()->endPass(); });
}

}  // namespace vorn::gui
