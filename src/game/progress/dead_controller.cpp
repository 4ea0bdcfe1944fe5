#include "game/progress/dead_controller.h"

namespace vorn {

void DeadController::On_Restart() {
  // The hero's end froze time; the reloaded scene must not start frozen.
  world().setTimeScale(1);
  gameObject().setActive(false);
  world().loadScene(kSceneName);
}

}  // namespace vorn
