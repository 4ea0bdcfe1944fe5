// Private to the minimap module.
// The active minimap markers, in the order they were enabled (a world service, so the minimap
// need not search the scene every frame).
#pragma once
#include <vector>

#include "platform/core/component.h"

namespace vorn {

class MinimapMarker;

struct MarkerRegistry {
  std::vector<Ref<MinimapMarker>> markers;

  void add(const MinimapMarker* m);
  void remove(const MinimapMarker* m);
  // The world's registry, added on first use.
  static MarkerRegistry& of(World& world);
};

}  // namespace vorn
