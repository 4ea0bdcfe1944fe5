// Private to the minimap module.
// The active minimap markers and areas, in the order they were enabled (a world service, so the
// minimap need not search the scene every frame).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace vorn {

class MinimapMarker;
class MinimapArea;

struct MarkerRegistry {
  std::vector<Ref<MinimapMarker>> markers;
  std::vector<Ref<MinimapArea>> areas;
  // Bumped whenever an area joins or leaves, so a painted map knows it is out of date.
  uint64_t areasVersion = 0;

  void add(const MinimapMarker* m);
  void remove(const MinimapMarker* m);
  void add(const MinimapArea* a);
  void remove(const MinimapArea* a);
  // The world's registry, added on first use.
  static MarkerRegistry& of(World& world);
};

}  // namespace vorn
