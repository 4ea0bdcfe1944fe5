#include "platform/minimap/marker_registry.h"

#include <algorithm>
#include <memory>

#include "platform/core/world.h"
#include "platform/minimap/minimap_marker.h"

namespace vorn {

void MarkerRegistry::add(const MinimapMarker* m) {
  remove(m);
  markers.emplace_back(m);
}

void MarkerRegistry::remove(const MinimapMarker* m) {
  Ref<MinimapMarker> r(m);
  std::erase_if(markers, [&](const Ref<MinimapMarker>& x) { return x == r || !x; });
}

MarkerRegistry& MarkerRegistry::of(World& world) {
  if (auto* r = world.service<MarkerRegistry>()) return *r;
  return world.addService(std::make_shared<MarkerRegistry>());
}

}  // namespace vorn
