#include "game/progress/dead_controller.h"
#include "game/shared/scenes.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(DeadController);

void DeadController::On_Restart() {
  // The hero's end froze time; the reloaded scene must not start frozen.
  world().setTimeScale(1);
  gameObject().setActive(false);
  world().loadScene(kGameScene);
}

}  // namespace vorn
