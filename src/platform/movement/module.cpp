#include "platform/movement/module.h"

namespace vorn::movement {

void install(World&) {}

}  // namespace vorn::movement
