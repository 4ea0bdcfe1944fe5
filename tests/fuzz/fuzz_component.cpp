/*
 * Registers FuzzGauge once, here rather than in the shared header.
 */
#include "fuzz_component.h"

#include "platform/core/type_registry.h"

namespace vorn::fuzz {
VORN_REGISTER_COMPONENT(FuzzGauge);
}  // namespace vorn::fuzz
