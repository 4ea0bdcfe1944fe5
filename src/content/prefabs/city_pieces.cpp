/*
 * Assembles the city's visible and solid pieces from primitive meshes and box colliders, several
 * renderers sharing one object where a piece has more than one shape. Positions come in world
 * space, and each new object's origin sits at the foot of its piece, so local heights count up
 * from there. Collider sizes are chosen apart from the meshes, and may cover less than what is
 * seen.
 */
#include "content/prefabs/city_pieces.h"

#include <algorithm>
#include <cmath>

#include "content/prefabs/city_textures.h"
#include "game/traffic/wave_system.h"
#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace vorn::content {

namespace {

MeshRenderer& mesh(GameObject& obj, MeshKind kind, Vec3 center, Vec3 size, Color c, bool shadows = true) {
  auto& r = obj.addComponent<MeshRenderer>(kind, c);
  r.center = center;
  r.size = size;
  r.castShadows = shadows;
  return r;
}

void solidBox(GameObject& obj, Vec3 center, Vec3 size) {
  auto& box = obj.addComponent<BoxCollider>();
  box.setCenter(center);
  box.setSize(size);
}

// The position is set after parenting and in world space, so callers need not know where the
// parent stands.
GameObject& child(World& world, GameObject& parent, const std::string& name, Vec3 worldAt) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setPosition(worldAt);
  return o;
}

}  // namespace

GameObject& slab(World& world, GameObject& parent, const char* name, Vec3 lo, Vec3 hi, const SlabLook& look) {
  const Vec3 size = hi - lo, mid = (lo + hi) * 0.5f;
  GameObject& o = child(world, parent, name, Vec3(mid.x, lo.y, mid.z));
  MeshRenderer& r = mesh(o, MeshKind::Box, Vec3(0, size.y * 0.5f, 0), size, look.color, look.shadows);
  r.texture = look.texture;
  r.drawOrder = look.drawOrder;
  // The top face's texture runs along z first, then x (how the box lays it out).
  if (look.tile > 0) r.textureScale = Vec2(size.z, size.x) / look.tile;
  if (look.solid) solidBox(o, Vec3(0, size.y * 0.5f, 0), size);
  return o;
}

GameObject& buildingPart(World& world, GameObject& parent, const BuildingPart& part, const PartLook& look,
                         int layer) {
  GameObject& o = child(world, parent, "Building", part.base);
  o.setLayer(layer);
  const Vec3 s = part.size;
  MeshRenderer& walls = mesh(o, MeshKind::Box, Vec3(0, s.y * 0.5f, 0), s, look.wall);
  walls.texture = look.facade;
  // The walls share one scale, so the horizontal repeat uses the mean of width and depth: a part
  // 20 by 14 and 30 high with a tile of 10 gets 1.7 by 3 repeats.
  walls.textureScale = Vec2((s.x + s.z) * 0.5f, s.y) / std::max(1.0f, look.windowTile);
  // The roof: a slab over the top with a cornice round it, in a colour of its own.
  constexpr float kRoof = 0.5f;
  MeshRenderer& roof =
      mesh(o, MeshKind::Box, Vec3(0, s.y + kRoof * 0.5f - 0.05f, 0), Vec3(s.x + 0.3f, kRoof, s.z + 0.3f), look.roof);
  roof.texture = kRoofTexture;
  roof.textureScale = Vec2(s.z, s.x) / 4.0f;  // the top face: along z, then x
  // The roof slab is sunk 0.05 into the walls, so its top is 0.45 above them. The collider ends at
  // that height, so feet meet the visible roof, but it leaves out the cornice.
  const float top = s.y + kRoof - 0.05f;
  solidBox(o, Vec3(0, top * 0.5f, 0), Vec3(s.x, top, s.z));
  return o;
}

// Height comes from `roofTop`; the y of `t.center` is ignored, as the layout measured it without
// the roof slab.
void roofThing(GameObject& part, const RoofThing& t, float roofTop, Color wall) {
  const Vec3 at(t.center.x, roofTop + t.size.y * 0.5f, t.center.z);
  if (t.tank) {
    // A cylinder stands twice as tall as its y size, hence the half here and in the trunk and
    // pole.
    mesh(part, MeshKind::Cylinder, at, Vec3(t.size.x, t.size.y * 0.5f, t.size.z), Color(0.46f, 0.36f, 0.28f));
  } else {
    mesh(part, MeshKind::Box, at, t.size, Color(wall.r * 0.8f, wall.g * 0.8f, wall.b * 0.8f));
  }
  solidBox(part, at, t.size);
}

GameObject& tree(World& world, GameObject& parent, Vec3 at, Color trunk, Color leaves, float crown) {
  GameObject& o = child(world, parent, "Tree", at);
  mesh(o, MeshKind::Cylinder, Vec3(0, 1.3f, 0), Vec3(0.35f, 1.3f, 0.35f), trunk, false);  // the crown's shadow will do
  mesh(o, MeshKind::Sphere, Vec3(0, 2.4f + crown * 0.4f, 0), Vec3(crown, crown * 0.9f, crown), leaves);
  // The trunk alone is solid; the crown has no collider.
  solidBox(o, Vec3(0, 1.3f, 0), Vec3(0.4f, 2.6f, 0.4f));
  return o;
}

GameObject& lamp(World& world, GameObject& parent, const Lamp& l, Color pole) {
  GameObject& o = child(world, parent, "Lamp", l.position);
  o.transform().setLocalEulerAngles(Vec3(0, l.yaw, 0));
  mesh(o, MeshKind::Cylinder, Vec3(0, 3, 0), Vec3(0.16f, 3, 0.16f), pole);
  // Modelled along local z, so the yaw turns it. It ends 1.65 m from the pole, 0.85 m past the
  // kerb for a pole set 0.8 m inside it.
  mesh(o, MeshKind::Box, Vec3(0, 5.95f, 0.8f), Vec3(0.3f, 0.16f, 1.7f), pole, false);  // the arm and its lamp
  solidBox(o, Vec3(0, 3, 0), Vec3(0.2f, 6, 0.2f));
  return o;
}

GameObject& laneMarker(World& world, GameObject& wave, const std::string& name, Vec3 at, Vec3 next,
                       const MarkerLook& look) {
  GameObject& o = child(world, wave, name, at);
  o.setTag("WayPoint");
  o.setLayer(look.layer);
  Vec3 to = next - at;
  to.y = 0;
  const float length = glm::length(to);
  // Two markers on one spot give no direction, so the rotation is left alone instead of dividing
  // by zero.
  if (length > 1e-4f) o.transform().setRotation(math::lookRotation(to / length));
  // The watched room: the stretch to the next marker, widened by `reach` all round, so any car
  // of this marker (and one just handed to it) lies inside it.
  MeshRenderer& r = mesh(o, MeshKind::Box, Vec3(0, look.height * 0.5f, length * 0.5f),
                         Vec3(look.reach * 2, look.height, length + look.reach * 2), Color(1, 1, 1, 0), false);
  r.receiveShadows = false;
  auto& trigger = o.addComponent<SphereCollider>();
  trigger.setRadius(0.75f);
  trigger.setCenter(Vec3(0, 0.75f, 0));
  trigger.setIsTrigger(true);
  o.addComponent<WaveSystem>();
  return o;
}

}  // namespace vorn::content
