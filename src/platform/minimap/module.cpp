/*
 * Sets up the minimap for a world: it fetches the marker registry and adds a dump section that
 * writes whether a map is active and where its icons are.
 */
#include "platform/minimap/module.h"

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/minimap/marker_registry.h"
#include "platform/minimap/minimap.h"

namespace vorn::minimap {

void install(World& world) {
  MarkerRegistry::of(world);
  World* w = &world;
  world.addDumpSection("minimap", [w](nlohmann::json& out) {
    out = nlohmann::json::object();
    // Looked up at each dump, so the section follows the controller present at that moment and
    // writes an empty icon list without one.
    auto* map = w->findComponent<MinimapController>();
    out["active"] = map != nullptr && map->isActiveAndEnabled();
    nlohmann::json icons = nlohmann::json::array();
    if (map) {
      for (const MinimapIcon& i : map->icons()) {
        icons.push_back({{"object", i.object ? i.object->path() : std::string()},
                         {"position", {i.position.x, i.position.y}},
                         {"rotation", i.rotation},
                         {"onEdge", i.onEdge}});
      }
    }
    out["icons"] = std::move(icons);
  });
}

}  // namespace vorn::minimap
