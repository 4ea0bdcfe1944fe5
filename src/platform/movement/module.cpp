#include "platform/movement/module.h"

#include <memory>

#include "platform/core/world.h"
#include "platform/movement/third_person_camera_controller.h"

namespace vorn::movement {

void install(World& world) {
  if (world.service<CameraRigs>()) return;
  world.addService(std::make_shared<CameraRigs>());
  // Before anything else of the frame, so game code sees only the camera positions it set.
  world.onStage(Stage::FrameStart, -2000, [](World& w) { w.service<CameraRigs>()->restoreAll(); });
  world.onStage(Stage::AfterLateUpdate, -100,
                [](World& w) { w.service<CameraRigs>()->placeAll(w.time().deltaTime); });
}

}  // namespace vorn::movement
