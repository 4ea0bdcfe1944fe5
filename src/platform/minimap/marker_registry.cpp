/*
 * Keeps the marker and area lists free of duplicates and empty references: each add and remove
 * filters its list through removeFrom, so an entry added again moves to the end.
 */
#include "platform/minimap/marker_registry.h"

#include <algorithm>
#include <memory>

#include "platform/core/world.h"
#include "platform/minimap/minimap_area.h"
#include "platform/minimap/minimap_marker.h"

namespace vorn {

namespace {
template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T* item) {
  Ref<T> r(item);
  std::erase_if(list, [&](const Ref<T>& x) { return x == r || !x; });
}
}  // namespace

void MarkerRegistry::add(const MinimapMarker* m) {
  remove(m);
  markers.emplace_back(m);
}

void MarkerRegistry::remove(const MinimapMarker* m) { removeFrom(markers, m); }

void MarkerRegistry::add(const MinimapArea* a) {
  removeFrom(areas, a);
  areas.emplace_back(a);
  ++areasVersion;
}

void MarkerRegistry::remove(const MinimapArea* a) {
  removeFrom(areas, a);
  // Counts up even if the area was not listed; that can cost an extra repaint but misses no
  // change.
  ++areasVersion;
}

MarkerRegistry& MarkerRegistry::of(World& world) {
  if (auto* r = world.service<MarkerRegistry>()) return *r;
  return world.addService(std::make_shared<MarkerRegistry>());
}

}  // namespace vorn
