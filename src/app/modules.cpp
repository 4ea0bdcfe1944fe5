#include "app/modules.h"

#include "platform/core/world.h"
// Each module adds its include and one install line below.

namespace vorn {

void installAll(World& world, const ModuleOptions& options) {
  (void)world;
  (void)options;
}

}  // namespace vorn
