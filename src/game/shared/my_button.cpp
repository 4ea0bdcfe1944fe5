/*
 * Registers the component; its pointer handlers are inline in the header.
 */
#include "game/shared/my_button.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MyButton);

}  // namespace vorn
