/*
 * Keeps a marker listed in its world's MarkerRegistry from onEnable to onDisable, and exposes its
 * icon settings to reflection under the names given here.
 */
#include "platform/minimap/minimap_marker.h"

#include "platform/core/world.h"
#include "platform/minimap/marker_registry.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MinimapMarker);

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
