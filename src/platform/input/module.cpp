#include "platform/input/module.h"

#include <memory>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace vorn::input {

void install(World& world) {
  if (world.service<Input>()) return;
  world.addService(std::make_shared<Input>(&world));
  world.onStage(Stage::FrameStart, kInputOrder, [](World& w) { w.service<Input>()->beginFrame(w.time().unscaledDeltaTime); });
}

}  // namespace vorn::input
