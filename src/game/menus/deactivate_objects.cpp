/*
 * Makes the delayed destroy reachable by name: its delay as a field, its trigger as an op.
 */
#include "game/menus/deactivate_objects.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(DeactivateObjects);

void DeactivateObjects::reflect(Reflector& r) {
  r.field("timer", timer);
  r.op("DeactivateAfterTimer", [this] { DeactivateAfterTimer(); });
}

}  // namespace vorn
