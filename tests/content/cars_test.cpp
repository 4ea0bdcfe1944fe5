// The thirteen car templates, and the room a marker watches: a car on its stretch of lane, or
// just handed to it, lies inside it, so a car is only ever removed out of the camera's sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "content/game_world.h"
#include "content/prefabs/city_plan.h"
#include "game/traffic/ped_ai.h"
#include "game/traffic/wave_system.h"
#include "game/traffic/wheel_spin.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/culling.h"
#include "platform/render/draw_counts.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn {
namespace {

// Every renderer of `car` and its wheels, as a box in the car's own frame.
Bounds localBox(GameObject& car) {
  Mat4 toCar = glm::inverse(car.transform().localToWorldMatrix());
  bool first = true;
  Bounds box;
  for (Renderer* r : car.getComponentsInChildren<Renderer>()) {
    Bounds b = r->localBounds().transformed(toCar * r->transform().localToWorldMatrix());
    if (first) box = b;
    else box.encapsulate(b);
    first = false;
  }
  return box;
}

bool inside(const Bounds& inner, const Bounds& outer) {
  return glm::all(glm::greaterThanEqual(inner.min(), outer.min() - Vec3(1e-3f))) &&
         glm::all(glm::lessThanEqual(inner.max(), outer.max() + Vec3(1e-3f)));
}

TEST(Cars, ThirteenDifferentVehiclesThatFollowWaypointsOnRollingWheels) {
  testing::GameWorld g;
  std::set<std::tuple<int, int, int, int>> looks;
  for (const char* path : WaveSystem::kCarTemplates) {
    SCOPED_TRACE(path);
    GameObject* car = g.world.instantiate(path, Vec3(0), math::kIdentity);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->compareTag("Ped"));
    EXPECT_NE(car->getComponent<PedAI>(), nullptr);
    auto* rb = car->getComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->isKinematic());
    auto* box = car->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    auto* spin = car->getComponent<WheelSpin>();
    ASSERT_NE(spin, nullptr);
    EXPECT_GE(spin->wheels.size(), 4u);
    for (const ObjectRef& w : spin->wheels) EXPECT_TRUE(w && w->transform().isChildOf(car->transform()));
    // It fits a lane and stands on the road.
    Bounds b = localBox(*car);
    EXPECT_LE(b.size().x, 2.6f);
    EXPECT_LE(b.size().z, 9.0f);
    EXPECT_NEAR(b.min().y, 0.0f, 0.02f);
    // Told apart by its size and its body's colour.
    const Color paint = car->getComponents<MeshRenderer>()[1]->color;
    looks.insert({static_cast<int>(b.size().z * 4), static_cast<int>(b.size().y * 4), static_cast<int>(paint.r * 8),
                  static_cast<int>(paint.g * 8 + paint.b * 64)});
  }
  EXPECT_EQ(looks.size(), WaveSystem::kCarTemplates.size());
}

TEST(Cars, EveryCarLiesInsideTheRoomItsMarkerWatches) {
  testing::GameWorld g;
  GameObject* city = g.world.instantiate("City");
  const content::CityLayout& layout = city->getComponent<content::CityPlan>()->layout();
  // The marker objects in the layout's order ("WayPoint n" is the layout's n-th).
  std::vector<GameObject*> markers(layout.markers.size(), nullptr);
  for (GameObject* m : g.world.findAllWithTag("WayPoint"))
    markers[static_cast<size_t>(std::stoi(m->name().substr(m->name().rfind(' ') + 1)))] = m;
  ASSERT_TRUE(std::none_of(markers.begin(), markers.end(), [](GameObject* m) { return m == nullptr; }));
  std::vector<int> before(markers.size(), -1);
  for (size_t i = 0; i < layout.markers.size(); ++i) before[static_cast<size_t>(layout.markers[i].next)] = static_cast<int>(i);
  const float trigger = markers[0]->getComponent<SphereCollider>()->radius();
  for (const char* path : WaveSystem::kCarTemplates) {
    GameObject* car = g.world.instantiate(path, Vec3(0), math::kIdentity);
    const Bounds box = localBox(*car);
    const float halfLength = box.max().z;
    g.world.destroy(*car);
    for (size_t i = 0; i < markers.size(); ++i) {
      const Vec3 at = layout.markers[i].position;
      const Vec3 next = layout.markers[static_cast<size_t>(layout.markers[i].next)].position;
      const Vec3 prev = layout.markers[static_cast<size_t>(before[i])].position;
      const Bounds room = markers[i]->getComponent<Renderer>()->bounds();
      auto placed = [&](Vec3 p, Vec3 heading) {
        return box.transformed(math::Pose{p, math::lookRotation(glm::normalize(heading)), Vec3(1)}.matrix());
      };
      // From its spawn all the way along the stretch to the next marker...
      for (float t : {0.0f, 0.5f, 1.0f})
        ASSERT_TRUE(inside(placed(glm::mix(at, next, t), next - at), room)) << path << " on stretch " << i;
      // ...and as the marker takes it over: its front just touching the trigger, still heading in.
      Vec3 in = glm::normalize(at - prev);
      ASSERT_TRUE(inside(placed(at - in * (halfLength + trigger), in), room)) << path << " arriving at " << i;
    }
  }
}

// A car is culled as one: wherever it stands round the view's edges, near, far, turned, with its
// wheels rolling, each of its renderers' flags and the frame's draw counts are what each
// renderer's own bounds give (its round parts drawn coarse or fine together).
TEST(Cars, ACarSeenFromAnywhereShowsWhatEachOfItsPartsOwnBoundsShow) {
  testing::GameWorld g;
  RenderSettings::of(g.world).fog = true;
  RenderSettings::of(g.world).fogStart = 20;
  RenderSettings::of(g.world).fogEnd = 60;
  Camera& camera = g.world.createObject("Eye").addComponent<Camera>();
  camera.transform().setPosition({0, 1.6f, 0});
  camera.transform().setEulerAngles({8, 0, 0});  // looking a little down the road ahead
  FrameDrawCounts::of(g.world).watch();
  const CullView view = [&] {
    g.world.step(testing::kFrame);
    return cullViewOf(camera, RenderSettings::of(g.world));
  }();
  // Each drive is swept in small steps, so a car crosses every edge a part at a time.
  struct Drive {
    const char* what;
    Vec3 from, to;
  };
  const Drive drives[] = {
      {"up the road, the wheels turning coarse", {0, 0, 3}, {1, 0, 30}},
      {"across the left edge", {-16, 0, 9}, {-2, 0, 9}},
      {"across the right edge", {3, 0, 14}, {18, 0, 14}},
      {"across the bottom edge", {0, 0, -1}, {0, 0, 5}},
      {"past the eye", {-6, 0, 0.5f}, {6, 0, 0.5f}},
      {"behind", {-5, 0, -8}, {5, 0, -3}},
      {"across the draw distance", {0, 0, 55}, {0, 0, 70}},
      {"across the top edge", {0, 4, 25}, {0, 14, 25}},
  };
  for (const char* path : WaveSystem::kCarTemplates) {
    GameObject* car = g.world.instantiate(path, Vec3(0), math::kIdentity);
    ASSERT_NE(car, nullptr);
    car->getComponent<PedAI>()->setEnabled(false);  // stays where it is put
    const std::vector<MeshRenderer*> parts = car->getComponentsInChildren<MeshRenderer>();
    for (const Drive& drive : drives)
      for (int step = 0; step <= 30; ++step) {
        const float heading = 37.0f * step;
        car->transform().setPositionAndRotation(glm::mix(drive.from, drive.to, step / 30.0f), math::euler(0, heading, 0));
        for (const ObjectRef& w : car->getComponent<WheelSpin>()->wheels)
          w->transform().setLocalEulerAngles(Vec3(heading * 3, 0, 90));
        g.world.step(testing::kFrame);
        const std::string what = std::string(path) + " " + drive.what + ", step " + std::to_string(step);
        // The car is all there is: its parts, each by its own bounds, are the frame's counts.
        DrawCounts alone;
        for (MeshRenderer* p : parts) {
          ASSERT_EQ(p->isVisible(), view.frustum.intersects(p->bounds())) << what << ": " << p->gameObject().name();
          if (!takesPart(*p) || !keeps(view, p->bounds(), layerBit(p->gameObject().layer()))) continue;
          const MeshData& m = builtinMesh(p->mesh, !p->isTransparent() && drawnCoarse(view, *p, p->bounds()));
          alone = {alone.triangles + m.triangleCount(), alone.vertices + m.vertexCount(),
                   alone.approxPolygons + m.vertexCount() / 3};
        }
        ASSERT_EQ(FrameDrawCounts::of(g.world).counts(), alone) << what;
      }
    g.world.destroy(*car);
    g.world.step(testing::kFrame);  // gone before the next one is looked at
  }
}

}  // namespace
}  // namespace vorn
