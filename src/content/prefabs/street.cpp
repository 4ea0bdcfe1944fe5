/*
 * Builds one straight street along z in a single call: a sun, the ground, a road with lane marks,
 * two pavements and a row of buildings on each side. Ground, pavements and buildings go through
 * block, which makes them solid; the road and its marks are drawn without colliders, as thin
 * layers over the ground. The length is centred on z = 40, so it runs from -120 to 200.
 */
#include "content/prefabs/street.h"

#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace vorn::content {

namespace {
constexpr float kRoadHalfWidth = 8;
constexpr float kPavementWidth = 4;
constexpr float kStreetLength = 320;

// A solid box: drawn, and standing in the physics world.
GameObject& block(World& world, const char* name, Vec3 centre, Vec3 size, Color c, const char* texture = "",
                  Vec2 texScale = {1, 1}) {
  GameObject& obj = world.createObject(name);
  obj.transform().setPosition(centre);
  obj.transform().setLocalScale(size);
  auto& mr = obj.addComponent<MeshRenderer>(MeshKind::Box, c);
  mr.texture = texture;
  mr.textureScale = texScale;
  obj.addComponent<BoxCollider>();
  return obj;
}

// z is the centre along the street, width runs along z and depth runs along x, away from the road.
// Neighbours must leave room for each other: z 2 with width 20 covers -8 to 12.
struct Building {
  float z, width, depth, height;
  Color color;
};

constexpr Building kLeftRow[] = {
    {-40, 18, 14, 26, {0.72f, 0.62f, 0.52f}}, {-18, 16, 12, 38, {0.55f, 0.6f, 0.68f}},
    {2, 20, 14, 22, {0.78f, 0.48f, 0.38f}},   {26, 18, 16, 46, {0.62f, 0.64f, 0.6f}},
    {50, 22, 12, 30, {0.5f, 0.52f, 0.62f}},   {76, 18, 14, 56, {0.76f, 0.7f, 0.58f}},
    {100, 20, 16, 34, {0.6f, 0.45f, 0.42f}},  {124, 18, 12, 42, {0.66f, 0.68f, 0.74f}},
};
constexpr Building kRightRow[] = {
    {-36, 20, 14, 32, {0.6f, 0.66f, 0.72f}},  {-12, 18, 16, 24, {0.8f, 0.66f, 0.5f}},
    {10, 16, 12, 48, {0.52f, 0.55f, 0.58f}},  {32, 22, 14, 28, {0.7f, 0.5f, 0.46f}},
    {58, 18, 12, 40, {0.64f, 0.7f, 0.62f}},   {82, 20, 16, 26, {0.74f, 0.6f, 0.55f}},
    {106, 18, 14, 52, {0.5f, 0.54f, 0.66f}},  {130, 20, 12, 30, {0.78f, 0.74f, 0.64f}},
};

// Taking the array by reference fixes its length, so a row without exactly eight entries does not
// compile.
void buildingRow(World& world, const Building (&row)[8], float side) {
  for (const Building& b : row) {
    // Puts the front one unit behind the pavement whatever the depth: with depth 14 the centre is
    // at 8 + 4 + 1 + 7 = 20 and the front at 13.
    float x = side * (kRoadHalfWidth + kPavementWidth + 1 + b.depth * 0.5f);
    block(world, "Building", {x, b.height * 0.5f, b.z}, {b.depth, b.height, b.width}, b.color, "windows",
          {b.width / 4, b.height / 4});
  }
}
}  // namespace

void buildStreet(World& world) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles(Vec3(52, -35, 0));
  sun.addComponent<Light>();

  // One unit thick and centred at -0.5, so its top is at y = 0, where the buildings stand.
  block(world, "Ground", {0, -0.5f, 40}, {300, 1, kStreetLength}, Color(0.36f, 0.4f, 0.32f), "grid", {60, 64});
  GameObject& road = world.createObject("Road");
  // The road's top is at 0.01, just clear of the ground, so the two surfaces do not flicker
  // against each other.
  road.transform().setPosition({0, 0.005f, 40});
  road.transform().setLocalScale({kRoadHalfWidth * 2, 0.01f, kStreetLength});
  road.addComponent<MeshRenderer>(MeshKind::Box, Color(0.32f, 0.32f, 0.34f)).texture = "asphalt";
  road.getComponent<MeshRenderer>()->textureScale = {2, kStreetLength / 8};
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (kRoadHalfWidth + kPavementWidth * 0.5f);
    block(world, "Pavement", {x, 0.075f, 40}, {kPavementWidth, 0.15f, kStreetLength}, Color(0.66f, 0.65f, 0.62f),
          "grid", {1, kStreetLength / 2});
  }
  // The last mark is at z = 144, which makes 18 marks, each 4 long with gaps of 8.
  for (float z = -60; z < 150; z += 12) {
    GameObject& line = world.createObject("LaneMark");
    line.transform().setPosition({0, 0.012f, z});
    line.transform().setLocalScale({0.25f, 0.01f, 4});
    line.addComponent<MeshRenderer>(MeshKind::Box, Color(0.95f, 0.9f, 0.6f)).castShadows = false;
  }
  buildingRow(world, kLeftRow, -1);
  buildingRow(world, kRightRow, 1);
}

}  // namespace vorn::content
