// Physics costs against raw Bullet driving the same city in the same run: one simulation step,
// 30 m raycasts and sphere overlaps. (The raw side is the one place outside the physics module
// that talks to Bullet: it is the yardstick.)
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/physics/module.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {
using namespace vorn;

// The city: 300 buildings on a 20 x 15 grid, 40 walkers in the streets, 100 trigger spheres.
constexpr int kBuildings = 300, kWalkers = 40, kTriggers = 100;
// The capsule height is the full 1.8 from end to end, caps included. Half of it is the 0.9 that
// walkerAt uses for y, so the walkers start with their feet on the floor's top at y = 0.
constexpr float kBlock = 12, kCapsuleRadius = 0.4f, kCapsuleHeight = 1.8f, kTriggerRadius = 2;
// Full edge lengths. The raw side's box takes half of them (3, 5, 3), so the two must be changed
// together.
const Vec3 kBuildingSize{6, 10, 6};

// Column i % 20, row i / 20: building 25 stands at (60, 5, 12). The y of 5 is half the building's
// height, which puts its base on the floor.
Vec3 buildingAt(int i) { return {(i % 20) * kBlock, 5, (i / 20) * kBlock}; }
// The + 6 is half a block, the middle of the street between buildings that reach 3 to either side
// of their grid point. The strides 7 and 11 scatter the walkers, and the column and row pair
// repeats only after 60, so 40 walkers get 40 different places. Walker 3 starts at (18, 0.9, 42).
Vec3 walkerAt(int i) { return {(i * 7 % 20) * kBlock + 6, 0.9f, (i * 11 % 15) * kBlock + 6}; }
// Between two columns but level with a row of buildings, using every third row: trigger 45 has
// column 5 and row 2 * 3 = 6, so it sits at (66, 1, 72).
Vec3 triggerAt(int i) { return {(i % 20) * kBlock + 6, 1, (i / 20 * 3 % 15) * kBlock}; }
// Walkers circle slowly, their velocity set every step as the walker controller does.
Vec3 walkVelocity(int i, int step) {
  // One full turn takes about 628 steps. Adding i radians gives the walkers different headings in
  // the same step.
  float a = step * 0.01f + i;
  return {2 * std::cos(a), -0.5f, 2 * std::sin(a)};
}

struct Probe {
  Vec3 origin, direction;
};
// The fixed seed gives both sides the same probes, so their times and counters can be compared.
// The overlap benchmarks use just the origins.
std::vector<Probe> probes(int n) {
  std::mt19937 rng(7);
  // Origins span the grid from the first building's centre to the last's (228 by 168), so some lie
  // inside buildings.
  std::uniform_real_distribution<float> x(0, 19 * kBlock), z(0, 14 * kBlock), y(0.5f, 8), a(0, 6.2831853f);
  std::vector<Probe> out;
  for (int i = 0; i < n; ++i) {
    float ang = a(rng);
    // The slight downward slope drops a ray about 1.5 over its 30 m, so low ones can reach the
    // floor. The direction must be of unit length because the raw side multiplies it by 30 to find
    // the ray's end.
    out.push_back({{x(rng), y(rng), z(rng)}, glm::normalize(Vec3(std::cos(ang), -0.05f, std::sin(ang)))});
  }
  return out;
}

// --- ours ---
struct VornCity {
  World world;
  Physics* physics;
  // Not owned: the rigidbodies belong to objects in the world above.
  std::vector<Rigidbody*> walkers;
  VornCity() {
    Log::setEcho(false);
    physics::install(world);
    physics = world.service<Physics>();
    auto& floor = world.createObject("Floor").addComponent<BoxCollider>();
    floor.setSize({400, 1, 300});
    // Half the thickness below zero, so the top face is at y = 0, the same as the raw floor.
    floor.transform().setPosition({120, -0.5f, 90});
    for (int i = 0; i < kBuildings; ++i) {
      GameObject& o = world.createObject("Building");
      o.transform().setPosition(buildingAt(i));
      o.addComponent<BoxCollider>().setSize(kBuildingSize);
    }
    for (int i = 0; i < kTriggers; ++i) {
      GameObject& o = world.createObject("Arena");
      o.transform().setPosition(triggerAt(i));
      auto& s = o.addComponent<SphereCollider>();
      s.setRadius(kTriggerRadius);
      s.setIsTrigger(true);
    }
    for (int i = 0; i < kWalkers; ++i) {
      GameObject& o = world.createObject("Walker");
      o.transform().setPosition(walkerAt(i));
      auto& c = o.addComponent<CapsuleCollider>();
      c.setRadius(kCapsuleRadius);
      c.setHeight(kCapsuleHeight);
      auto& rb = o.addComponent<Rigidbody>();
      rb.setConstraints(RigidbodyConstraints::FreezeRotation);
      walkers.push_back(&rb);
    }
    // Settles the city before timing. The step benchmarks carry on from step 50, so the walkers'
    // circles continue without a jump.
    for (int s = 0; s < 50; ++s) step(s);
  }
  void step(int s) {
    for (int i = 0; i < kWalkers; ++i) walkers[i]->setVelocity(walkVelocity(i, s));
    physics->step(0.02f);
  }
};

// --- raw Bullet: the usual set-up, ghost objects for the triggers ---
struct RawCity {
  // The world keeps pointers to the four members before it, so they must be declared first: they
  // are then built before it and destroyed after it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghostPairs;
  // Bullet's boxes take half extents: this is kBuildingSize halved, and the floor below is 400 x 1
  // x 300.
  btBoxShape building{btVector3(3, 5, 3)};
  btBoxShape floorShape{btVector3(200, 0.5f, 150)};
  // Bullet wants the distance between the cap centres, not the full height: 1.8 - 2 * 0.4 = 1.
  btCapsuleShape capsule{kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius};
  btSphereShape triggerShape{kTriggerRadius};
  btSphereShape probeShape{1};
  // Never added to the world; contactTest takes it from outside, so it does not disturb the
  // simulation.
  btCollisionObject probe;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> walkers;
  size_t overlapping = 0;

  static btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
  // The world stores a bare pointer and `statics` owns the object. The shape is shared, so it has
  // to outlive the objects using it.
  void addStatic(btCollisionShape* shape, const Vec3& at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // The mask leaves out other statics, so the floor and buildings make no pairs among
    // themselves.
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    statics.push_back(std::move(o));
  }
  RawCity() {
    // Without this callback the ghosts' overlap lists would stay empty. It is set before the
    // ghosts are added so that no pair is missed.
    world.getPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setGravity(btVector3(0, -9.81f, 0));
    addStatic(&floorShape, {120, -0.5f, 90});
    for (int i = 0; i < kBuildings; ++i) addStatic(&building, buildingAt(i));
    for (int i = 0; i < kTriggers; ++i) {
      auto g = std::make_unique<btPairCachingGhostObject>();
      g->setCollisionShape(&triggerShape);
      g->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(triggerAt(i))));
      // Walkers pass through the triggers instead of being pushed out.
      g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // Statics are masked out, otherwise the floor would be counted in the triggers that dip into
      // it.
      world.addCollisionObject(g.get(), btBroadphaseProxy::SensorTrigger,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      ghosts.push_back(std::move(g));
    }
    for (int i = 0; i < kWalkers; ++i) {
      btVector3 inertia;
      capsule.calculateLocalInertia(1, inertia);
      // The body keeps a pointer to its motion state; being on the heap, the state stays put when
      // the vector grows.
      motions.push_back(
          std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), bt(walkerAt(i)))));
      auto b = std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(1, motions.back().get(), &capsule, inertia));
      // Keeps the capsule upright, the counterpart of FreezeRotation on the other side.
      b->setAngularFactor(0);
      // A sleeping body would make later steps cheaper, so the walkers are kept awake.
      b->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b.get());
      walkers.push_back(std::move(b));
    }
    probe.setCollisionShape(&probeShape);
    for (int s = 0; s < 50; ++s) step(s);
  }
  // Runs before the members are destroyed. The owning vectors are declared after the world and so
  // are freed before it; taking the objects out here leaves the world no dangling pointers.
  ~RawCity() {
    for (auto& b : walkers) world.removeRigidBody(b.get());
    for (auto& g : ghosts) world.removeCollisionObject(g.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
  }
  void step(int s) {
    for (int i = 0; i < kWalkers; ++i) walkers[i]->setLinearVelocity(bt(walkVelocity(i, s)));
    // Zero substeps makes Bullet advance by exactly the 0.02 passed in. Its default would take a
    // fixed step of 1/60 and carry over the rest.
    world.stepSimulation(0.02f, 0);
    overlapping = 0;
    // Reading the overlaps is part of the measured step, standing in for the trigger work.
    for (auto& g : ghosts) overlapping += static_cast<size_t>(g->getNumOverlappingObjects());
  }
};

// Bullet calls back per contact point, so an object can be listed more than once; the benchmark
// reads just the list's size.
struct Collect : btCollisionWorld::ContactResultCallback {
  std::vector<const btCollisionObject*> found;
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper* other, int, int) override {
    found.push_back(other->getCollisionObject());
    return 0;
  }
};

void BM_CityStep_Vorn(benchmark::State& state) {
  VornCity city;
  int s = 50;
  for (auto _ : state) city.step(s++);
}
BENCHMARK(BM_CityStep_Vorn)->Unit(benchmark::kMicrosecond);

void BM_CityStep_RawBullet(benchmark::State& state) {
  RawCity city;
  int s = 50;
  for (auto _ : state) city.step(s++);
  // Uses the overlap count so that the compiler cannot discard the work behind it.
  benchmark::DoNotOptimize(city.overlapping);
}
BENCHMARK(BM_CityStep_RawBullet)->Unit(benchmark::kMicrosecond);

void BM_Rays1000_Vorn(benchmark::State& state) {
  VornCity city;
  auto rays = probes(1000);
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    for (const Probe& p : rays) hits += city.physics->raycast(p.origin, p.direction, hit, 30) ? 1 : 0;
  }
  // Hits per pass over the 1,000 rays, independent of the iteration count, to be compared with the
  // raw side's counter.
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Rays1000_Vorn)->Unit(benchmark::kMicrosecond);

void BM_Rays1000_RawBullet(benchmark::State& state) {
  RawCity city;
  auto rays = probes(1000);
  int hits = 0;
  for (auto _ : state) {
    for (const Probe& p : rays) {
      btVector3 from = RawCity::bt(p.origin), to = RawCity::bt(p.origin + p.direction * 30.0f);
      // A fresh callback per ray, because it holds the closest hit so far and a used one would cut
      // the next ray short.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      city.world.rayTest(from, to, cb);
      hits += cb.hasHit() ? 1 : 0;
    }
  }
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Rays1000_RawBullet)->Unit(benchmark::kMicrosecond);

void BM_Overlaps1000_Vorn(benchmark::State& state) {
  VornCity city;
  auto spheres = probes(1000);
  std::vector<Collider*> out;
  size_t found = 0;
  for (auto _ : state)
    for (const Probe& p : spheres) found += city.physics->overlapSphere(p.origin, 1.0f, out);
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Overlaps1000_Vorn)->Unit(benchmark::kMicrosecond);

void BM_Overlaps1000_RawBulletContactTest(benchmark::State& state) {
  RawCity city;
  auto spheres = probes(1000);
  size_t found = 0;
  Collect cb;
  for (auto _ : state)
    for (const Probe& p : spheres) {
      // Empties the list but keeps its storage, so later queries seldom allocate.
      cb.found.clear();
      city.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), RawCity::bt(p.origin)));
      city.world.contactTest(&city.probe, cb);
      found += cb.found.size();
    }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Overlaps1000_RawBulletContactTest)->Unit(benchmark::kMicrosecond);

// A query right after game code moved something: the sync visits what is below the moved one.
void BM_OverlapAfterAMove_Vorn(benchmark::State& state) {
  VornCity city;
  std::vector<Collider*> out;
  GameObject* mover = city.world.find("Building");
  float x = 0;
  for (auto _ : state) {
    // The tiny shift gives the transform a new value in each iteration while the building hardly
    // moves: 1,000 iterations add up to 0.1.
    mover->transform().setPosition({x += 1e-4f, 5, 0});
    benchmark::DoNotOptimize(city.physics->overlapSphere({60, 1, 60}, 1.0f, out));
  }
}
BENCHMARK(BM_OverlapAfterAMove_Vorn)->Unit(benchmark::kMicrosecond);

// A query after game code turned every walker (as a crowd's thugs face the hero each frame):
// each body is teleported to its transform first.
void BM_CheckAfterTurningEveryWalker_Vorn(benchmark::State& state) {
  VornCity city;
  float yaw = 0;
  for (auto _ : state) {
    yaw += 0.5f;
    // A new yaw in each pass, so the transforms really change, though an upright capsule keeps the
    // same outline.
    for (Rigidbody* w : city.walkers) w->transform().setEulerAngles({0, yaw, 0});
    // The sphere lies inside building 105, which stands at (60, 5, 60), so the check has something
    // to find.
    benchmark::DoNotOptimize(city.physics->checkSphere({60, 1, 60}, 1.0f));
  }
}
BENCHMARK(BM_CheckAfterTurningEveryWalker_Vorn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
