/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "game/shared/fight_button.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(FightButton);

}  // namespace vorn
