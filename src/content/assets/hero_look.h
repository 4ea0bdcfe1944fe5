// The hero's build, dressed by a palette: what his own look and every shop skin share.
#pragma once
#include <vector>

#include "content/assets/rig.h"

namespace vorn::content {

struct HeroPalette {
  Color suit, trim, skin, arms, glove, pants, boot, belt, hair, eye;
};

// The parts of the hero's build in `palette`, on the shared skeleton.
std::vector<PartDef> heroBuild(const HeroPalette& palette);

}  // namespace vorn::content
