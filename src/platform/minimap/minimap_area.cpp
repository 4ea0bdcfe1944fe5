/*
 * Lists each enabled area in its world's MarkerRegistry, takes it off again on disable, and gives
 * reflection the names of its editable fields.
 */
#include "platform/minimap/minimap_area.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/minimap/marker_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MinimapArea);

void MinimapArea::onEnable() { MarkerRegistry::of(world()).add(this); }
void MinimapArea::onDisable() { MarkerRegistry::of(world()).remove(this); }

void MinimapArea::reflect(Reflector& r) {
  r.field("size", size);
  r.field("color", color);
  r.field("order", order);
}

}  // namespace vorn
