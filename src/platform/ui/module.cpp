/*
 * Adds the UI services to a world and ties them to its stages. The stage hooks hold no service
 * pointer but look the service up on each run, and the input module goes in before the services
 * are built.
 */
#include "platform/ui/module.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/input/module.h"
#include "platform/ui/desktop_controls.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/event_system.h"

namespace vorn::ui {

void install(World& world) {
  // The EventSystem stands for the whole module: once it is present, a repeated call returns
  // before it can add a service or register a hook twice.
  if (world.service<EventSystem>()) return;
  input::install(world);
  world.addService(std::make_shared<EventSystem>(world));
  world.addService(std::make_shared<DesktopControls>(world));
  world.addService(std::make_shared<DialogStack>(world));
  world.onStage(Stage::FrameStart, kUiOrder, [](World& w) { w.service<EventSystem>()->process(); });
  // The renderer reads nodes() too: let it see the layout as the frame's updates left it.
  world.onStage(Stage::Render, -1000000, [](World& w) { w.service<EventSystem>()->invalidate(); });
  // Captures the world by reference, so this section must not be called after the world is gone.
  world.addDumpSection("ui", [&world](nlohmann::json& out) { world.service<EventSystem>()->dump(out); });
  world.onStage(Stage::FrameStart, kDesktopOrder - 1, [](World& w) { w.service<DialogStack>()->update(); });
  world.onStage(Stage::FrameStart, kDesktopOrder, [](World& w) { w.service<DesktopControls>()->update(); });
}

}  // namespace vorn::ui
