#include "app/modules.h"
#include "app/placeholder_scene.h"

namespace vorn {

void registerGame(World& world) { registerPlaceholderScene(world); }

}  // namespace vorn
