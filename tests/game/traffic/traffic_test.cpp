// The traffic: markers that put cars on the road as a camera sees them and take them off as it
// stops seeing them, and the follower that drives a car from marker to marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game_world.h"
#include "content/prefabs/city_pieces.h"
#include "game/traffic/ped_ai.h"
#include "game/traffic/wave_system.h"
#include "game/traffic/wheel_spin.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

constexpr float kStep = 0.02f;  // one physics step a frame

// Records the order its objects go in.
struct DestroyLog : Component {
  VORN_COMPONENT(DestroyLog)
 public:
  std::vector<std::string>* log = nullptr;
  void onDestroy() override {
    if (log) log->push_back(gameObject().name());
  }
};

// Something that drives into triggers: a kinematic body with a box.
GameObject& mover(World& w, const char* name, const char* tag, Vec3 at) {
  GameObject& o = w.createObject(name);
  o.setTag(tag);
  o.transform().setPosition(at);
  auto& rb = o.addComponent<Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  o.addComponent<BoxCollider>();
  return o;
}

class Traffic : public ::testing::Test {
 protected:
  explicit Traffic(bool withCars = true) : g(withCars) {
    GameObject& cam = g.world.createObject("Camera");
    cam.transform().setPosition(Vec3(0, 2, 0));
    cam.addComponent<Camera>();
    camera = &cam;
    look(180);  // away from the road, which lies along +z
  }
  void look(float yaw) { camera->transform().setRotation(math::euler(0, yaw, 0)); }
  // A marker as the city builds them, watching 2 m round its stretch to `next` (its
  // Next_WayPoint is left to the test).
  WaveSystem& marker(const char* name, Vec3 at, Vec3 next) {
    GameObject& m = content::laneMarker(g.world, road, name, at, next, {2, 5, 2});
    return *m.getComponent<WaveSystem>();
  }
  static std::vector<GameObject*> cars(const WaveSystem& m) {
    std::vector<GameObject*> out;
    for (const ObjectRef& r : m.ped_clone)
      if (r) out.push_back(r.get());
    return out;
  }
  void frames(int n) { g.frames(n, kStep); }

  testing::GameWorld g;
  GameObject& road = g.world.createObject("Road");
  GameObject* camera = nullptr;
};

TEST_F(Traffic, AMarkerComingIntoViewPutsOneCarAtItsPlaceAsItsChild) {
  WaveSystem& a = marker("A", {0, 0, 20}, {10, 0, 20});
  frames(2);
  EXPECT_FALSE(a.isViewinScene);
  EXPECT_EQ(a.gameObject().getComponent<Renderer>()->color, Color(1, 1, 1, 0));  // drawn fully transparent
  EXPECT_TRUE(g.world.findAllWithTag("Ped").empty());

  look(0);
  frames(1);
  ASSERT_TRUE(a.isViewinScene);
  ASSERT_EQ(cars(a).size(), 1u);
  GameObject& car = *cars(a)[0];
  EXPECT_EQ(g.world.findAllWithTag("Ped").size(), 1u);
  EXPECT_EQ(car.transform().parent(), &a.transform());
  EXPECT_LT(glm::distance(car.transform().position(), Vec3(0, 0, 20)), 0.05f);  // a step's drive at most
  EXPECT_NEAR(glm::dot(car.transform().forward(), Vec3(1, 0, 0)), 1.0f, 1e-4f);  // the marker's heading
  const auto& models = WaveSystem::kCarTemplates;
  EXPECT_TRUE(std::any_of(models.begin(), models.end(),
                          [&](const char* p) { return std::string(p).ends_with("/" + car.name()); }))
      << car.name();
}

TEST_F(Traffic, EachEntryIntoViewSpawnsOneCarAndEachExitRemovesThem) {
  WaveSystem& a = marker("A", {0, 0, 20}, {0, 0, 40});
  frames(2);
  std::vector<ObjectRef> spawned;
  for (int round = 0; round < 3; ++round) {
    look(0);
    frames(1);
    ASSERT_EQ(cars(a).size(), 1u) << round;
    spawned.push_back(cars(a)[0]);
    look(180);
    frames(1);
    EXPECT_FALSE(a.isViewinScene);
    EXPECT_TRUE(a.ped_clone.empty());
  }
  frames(1);
  for (const ObjectRef& c : spawned) EXPECT_FALSE(c) << "a car outlived its marker's view";
  EXPECT_TRUE(g.world.findAllWithTag("Ped").empty());
}

TEST_F(Traffic, LeavingTheViewRemovesTheNewestCarFirstAndSkipsCarsAlreadyGone) {
  WaveSystem& a = marker("A", {0, 0, 20}, {0, 0, 40});
  frames(2);
  look(0);
  frames(2);  // spawned, and listed again as it finds itself in A's trigger
  // Three more cars arrive at A (as followers hand them over), then one of them is removed elsewhere.
  for (const char* path : {"Car/Taxi", "Car/VanB", "Car/Minivan"}) {
    GameObject* car = g.world.instantiate(path, Vec3(0, 0, 25));
    car->transform().setParent(&a.transform(), true);
    a.ped_clone.push_back(car);
  }
  std::vector<std::string> order;
  for (GameObject* car : cars(a)) car->addComponent<DestroyLog>().log = &order;
  const std::string first = cars(a)[0]->name();
  g.world.destroy(*cars(a)[2]);  // the van
  frames(1);
  ASSERT_EQ(a.ped_clone.size(), 4u);  // still listed, though gone
  order.clear();
  look(180);
  frames(1);
  EXPECT_TRUE(a.ped_clone.empty());
  EXPECT_EQ(order, (std::vector<std::string>{"Minivan", "Taxi", first}));
}

TEST_F(Traffic, OnlyAnOutOfViewMarkerRemovesWhatIsTaggedPedDrivingIntoIt) {
  marker("A", {0, 0, 20}, {0, 0, 40});
  struct Case {
    const char* tag;
    bool markerInView;
    bool removed;
  } cases[] = {{"Ped", true, false}, {"Ped", false, true}, {"Player", false, false}};
  for (const Case& c : cases) {
    look(c.markerInView ? 0 : 180);
    frames(2);
    GameObject& o = mover(g.world, "Stroller", c.tag, {-20, 0, -20});
    frames(2);
    o.transform().setPosition(Vec3(0, 0.5f, 20));
    ObjectRef ref = &o;
    frames(3);
    EXPECT_EQ(!ref, c.removed) << c.tag << (c.markerInView ? " in view" : " out of view");
    if (ref) g.world.destroy(*ref);
    frames(1);
  }
}

class TrafficWithoutCars : public Traffic {
 protected:
  TrafficWithoutCars() : Traffic(false) {}
};

TEST_F(TrafficWithoutCars, ASpawnThatFindsNoTemplatePlacesNothingAndStaysOutOfView) {
  WaveSystem& a = marker("A", {0, 0, 20}, {0, 0, 40});
  frames(2);
  look(0);
  frames(1);
  EXPECT_TRUE(a.ped_clone.empty());
  EXPECT_FALSE(a.isViewinScene);
  EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(), [](const std::string& l) {
    return l.starts_with("The Object you want to instantiate is null: Car/");
  }));
}

TEST_F(Traffic, AFollowerReachingAMarkerIsHandedOverAndTurnsTowardsItsNextWaypoint) {
  WaveSystem& a = marker("A", {0, 0, 20}, {0, 0, 30});
  WaveSystem& b = marker("B", {0, 0, 30}, {12, 0, 30});
  WaveSystem& c = marker("C", {12, 0, 30}, {40, 0, 30});
  a.Next_WayPoint = &b.gameObject();
  b.Next_WayPoint = &c.gameObject();
  frames(2);
  look(0);
  frames(1);
  ASSERT_EQ(cars(a).size(), 1u);
  GameObject& car = *cars(a)[0];
  PedAI& ai = *car.getComponent<PedAI>();
  frames(1);
  EXPECT_EQ(ai.Target_Waypoint.get(), &b.gameObject());  // it starts in A's trigger: A hands it on
  int guard = 0;
  while (car.transform().parent() != &b.transform() && ++guard < 1000) frames(1);
  ASSERT_LT(guard, 1000) << "never reached B";
  EXPECT_EQ(ai.Target_Waypoint.get(), &c.gameObject());
  EXPECT_TRUE(a.ped_clone.empty());
  EXPECT_EQ(cars(b).back(), &car);
  // Straight on for 0.2 s, then it faces C (turning about the vertical only).
  EXPECT_TRUE(ai.isInvoking("lookAtTarget"));
  EXPECT_NEAR(car.transform().forward().z, 1.0f, 1e-4f);
  frames(11);
  Vec3 to = c.transform().position() - car.transform().position();
  to.y = 0;
  EXPECT_NEAR(glm::dot(car.transform().forward(), glm::normalize(to)), 1.0f, 1e-4f);
  // A is no longer its marker: A leaving the view leaves it be.
  camera->transform().setPosition(Vec3(6, 2, 31));
  look(90);
  frames(2);
  EXPECT_FALSE(a.isViewinScene);
  EXPECT_TRUE(b.isViewinScene);
  EXPECT_TRUE(ObjectRef(&car));
}

// A follower on its own (no camera, no "Ped" tag), to look at the driving alone.
class Follower : public ::testing::Test {
 protected:
  Follower() : car(mover(g.world, "Car", "Untagged", {0, 0, 0})) { ai = &car.addComponent<PedAI>(); }
  GameObject& waypoint(Vec3 at, GameObject* next) {
    GameObject& m = g.world.createObject("WayPoint");
    m.setTag("WayPoint");
    m.transform().setPosition(at);
    auto& trigger = m.addComponent<SphereCollider>();
    trigger.setRadius(0.1f);
    trigger.setIsTrigger(true);
    m.addComponent<WaveSystem>().Next_WayPoint = next;
    return m;
  }
  GameObject& spot(Vec3 at) {
    GameObject& o = g.world.createObject("Spot");
    o.transform().setPosition(at);
    return o;
  }
  testing::GameWorld g{false};
  GameObject& car;
  PedAI* ai;
};

TEST_F(Follower, DrivesTwoUnitsASecondStraightAhead) {
  car.transform().setRotation(math::euler(0, 90, 0));
  g.frames(1, kStep);
  EXPECT_NEAR(car.transform().position().x, 0.04f, 1e-5f);
  g.frames(49, kStep);
  EXPECT_NEAR(car.transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(car.transform().position().z, 0.0f, 1e-5f);
}

TEST_F(Follower, TurnsOnlyAboutTheVerticalAndDrivesOnLevel) {
  for (Vec3 target : {Vec3(10, 6, 10), Vec3(-10, -6, 10)}) {
    ai->Target_Waypoint = &spot(target);
    callOperation(*ai, "lookAtTarget");
    Vec3 f = car.transform().forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(f, glm::normalize(Vec3(target.x, 0, target.z))), 1.0f, 1e-5f);
  }
  float y = car.transform().position().y;
  g.frames(25, kStep);
  EXPECT_NEAR(car.transform().position().y, y, 1e-5f);
}

TEST_F(Follower, TwoMarkersWithinTheTurnDelayBothTurnTowardsTheLaterOnesNextWaypoint) {
  GameObject& west = spot({-50, 0, 1});
  GameObject& east = spot({50, 0, 1.2f});
  waypoint({0, 0.5f, 1.0f}, &west);
  waypoint({0, 0.5f, 1.2f}, &east);
  int guard = 0;
  while (ai->Target_Waypoint.get() != &east && ++guard < 200) g.frames(1, kStep);
  ASSERT_LT(guard, 200);
  const Vec3 here = car.transform().position();
  g.frames(6, kStep);  // past the first turn (0.2 s after the first marker), before the second
  EXPECT_GT(car.transform().forward().x, 0.99f) << "the first turn aimed at the first marker's waypoint";
  g.frames(10, kStep);
  EXPECT_GT(car.transform().forward().x, 0.99f);
  EXPECT_GT(car.transform().position().x, here.x);
}

TEST_F(Follower, WheelsRollAsFarAsTheCarDrives) {
  auto& spin = car.addComponent<WheelSpin>();
  GameObject& wheel = g.world.createObject("Wheel", &car.transform());
  wheel.transform().setLocalEulerAngles(Vec3(0, 0, 90));
  const Quat rest = wheel.transform().localRotation();
  spin.wheels = {&wheel};
  spin.radius = 0.5f;
  ai->setEnabled(false);
  g.frames(1, kStep);
  struct Case {
    float drive;  // metres along the car's heading
    float rolled;  // degrees about the car's right
  } cases[] = {{0, 0}, {0.5f, 57.29578f}, {-0.25f, 28.64789f}};
  for (const Case& c : cases) {
    car.transform().setPosition(car.transform().position() + car.transform().forward() * c.drive);
    g.frames(1, kStep);
    Quat roll = wheel.transform().localRotation() * glm::inverse(rest);
    EXPECT_NEAR(glm::degrees(glm::angle(roll)), c.rolled, 1e-2f) << c.drive;
    Vec3 axis = glm::axis(roll);
    if (c.rolled > 0) {
      EXPECT_NEAR(std::abs(axis.x), 1.0f, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace vorn
