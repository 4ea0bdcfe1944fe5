// The street the fight happens in: ground, road, pavements, buildings and the sun.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

void buildStreet(World& world);

}  // namespace vorn::content
