/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "game/combat/destroy_after.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(DestroyAfter);

}  // namespace vorn
