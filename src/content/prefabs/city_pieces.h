// The objects a city is built of, one helper each: slabs of ground, building parts, trees, lamps
// and lane markers.
#pragma once
#include <string>

#include "content/prefabs/city_layout.h"
#include "platform/core/fwd.h"
#include "platform/math/math.h"

namespace vorn::content {

struct SlabLook {
  Color color{1, 1, 1, 1};
  std::string texture;
  float tile = 0;        // metres per texture repeat on the top face; 0: stretched once
  bool solid = true;     // a collider the hero stands on
  bool shadows = false;  // casts shadows (flat ground does not need to)
  int drawOrder = 1;     // ground draws after what stands on it (see Renderer::drawOrder)
};

// A box of ground: `lo` and `hi` are opposite corners in world space.
GameObject& slab(World& world, GameObject& parent, const char* name, Vec3 lo, Vec3 hi, const SlabLook& look);

struct PartLook {
  Color wall, roof;
  const char* facade;  // texture of the walls
  float windowTile;    // metres of facade per texture repeat
};

// One box of a building with its roof slab and collider, on the "Buildings" layer.
GameObject& buildingPart(World& world, GameObject& parent, const BuildingPart& part, const PartLook& look,
                         int layer);
// A stair house or water tank on top of `part`'s object.
void roofThing(GameObject& part, const RoofThing& thing, float roofTop, Color wall);

GameObject& tree(World& world, GameObject& parent, Vec3 at, Color trunk, Color leaves, float crown);
GameObject& lamp(World& world, GameObject& parent, const Lamp& l, Color pole);

struct MarkerLook {
  float reach;   // how far round its stretch of lane the marker watches
  float height;
  int layer;
};

// A waypoint marker at `at` facing `next`: tagged "WayPoint", a fully transparent renderer that
// covers its stretch of lane and some room round it (so what drives there is seen only while the
// marker is), a small trigger, and the marker's WaveSystem (its next waypoint set by the caller).
GameObject& laneMarker(World& world, GameObject& wave, const std::string& name, Vec3 at, Vec3 next,
                       const MarkerLook& look);

}  // namespace vorn::content
