/*
 * Sets up one Input per world and ties it to the frame loop and the dump; a repeat call finds the
 * service and returns without adding anything.
 */
#include "platform/input/module.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace vorn::input {

void install(World& world) {
  if (world.service<Input>()) return;
  world.addService(std::make_shared<Input>(&world));
  world.onStage(Stage::FrameStart, kInputOrder, [](World& w) { w.service<Input>()->beginFrame(w.time().unscaledDeltaTime); });
  world.addDumpSection("input", [&world](nlohmann::json& out) { world.service<Input>()->dump(out); });
}

}  // namespace vorn::input
