#include "platform/minimap/minimap_marker.h"

#include "platform/core/world.h"
#include "platform/minimap/marker_registry.h"

namespace vorn {

void MinimapMarker::onEnable() { MarkerRegistry::of(world()).add(this); }
void MinimapMarker::onDisable() { MarkerRegistry::of(world()).remove(this); }

void MinimapMarker::reflect(Reflector& r) {
  r.field("icon", icon);
  r.field("color", color);
  r.field("size", size);
  r.field("rotateWithObject", rotateWithObject);
  r.field("keepOnEdge", keepOnEdge);
}

}  // namespace vorn
