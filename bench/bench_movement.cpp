// The walker's cost per physics step: its movement rules alone, and the whole controller step
// (ground rays into the physics world, input, camera directions, setting the body's velocity).
#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/movement/inputs.h"
#include "platform/movement/module.h"
#include "platform/movement/third_person_camera_controller.h"
#include "platform/movement/walker_controller.h"
#include "platform/movement/walker_step.h"
#include "platform/physics/collider.h"
#include "platform/physics/module.h"
#include "platform/physics/rigidbody.h"

namespace vorn {
namespace {

constexpr int kSteps = 60;

// 60 steps of walking in a circle with hops, on a flat floor integrated by hand.
void BM_WalkerStep60(benchmark::State& state) {
  WalkerSettings cfg;
  WalkerState s;
  Vec3 pos(0), vel(0);
  int n = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i, ++n) {
      WalkerInput in;
      float a = static_cast<float>(n) * 0.01f;
      in.moveDirection = movementDirection(Vec3(std::cos(a), 0, -std::sin(a)),
                                           Vec3(std::sin(a), 0.3f, std::cos(a)), math::kUp, 0.3f, 1.0f);
      in.jumpHeld = (n / 90) % 2 == 0;
      in.ground = {true, pos.y, math::kUp};
      in.bodyVelocity = vel;
      stepWalker(s, in, cfg);
      vel = s.velocity;
      pos += vel * in.dt;
      if (pos.y < 0) pos.y = vel.y = 0;
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_WalkerStep60);

class BenchInput : public CharacterInput {
  VORN_COMPONENT(BenchInput)
 public:
  float GetHorizontalMovementInput() override { return 0.3f; }
  float GetVerticalMovementInput() override { return 1.0f; }
  bool IsJumpKeyPressed() override { return false; }
};

// Opens the physics step of the controller to the benchmark.
class BenchWalker : public WalkerController {
 public:
  using WalkerController::fixedUpdate;
};

// 60 controller physics steps on a city-like floor (the physics world's own step not counted).
void BM_WalkerControllerStep60(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  physics::install(world);
  for (int i = 0; i < 300; ++i) {  // a block of buildings around the walker
    GameObject& b = world.createObject("Block");
    b.transform().setPosition(
        {static_cast<float>(i % 20) * 12 - 120, 5, static_cast<float>(i / 20) * 12 - 90});
    b.addComponent<BoxCollider>().setSize({8, 10, 8});
  }
  GameObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<BoxCollider>().setSize({400, 1, 400});
  GameObject& hero = world.createObject("Hero");
  hero.transform().setPosition({6, 1, 6});
  auto& body = hero.addComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setConstraints(RigidbodyConstraints::FreezeRotation);
  hero.addComponent<CapsuleCollider>();
  hero.addComponent<BenchInput>();
  auto& walker = hero.addComponent<BenchWalker>();
  if (state.range(0)) {  // the hero on a layer of its own, left out of the ground layers
    hero.setLayer(8);
    walker.groundLayers = kDefaultQueryMask & ~layerBit(8);
  }
  world.step(0.1f);
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) walker.fixedUpdate();
    benchmark::DoNotOptimize(walker.velocity());
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_WalkerControllerStep60)->Arg(0)->Arg(1);

// The third-person camera's probe and placing for one frame, in a street of 300 buildings, the
// camera turning round a hero backed against one of them (half the frames pulled in).
void BM_CameraProbeFrame(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  physics::install(world);
  movement::install(world);
  for (int i = 0; i < 300; ++i) {
    GameObject& b = world.createObject("Building");
    b.transform().setPosition({(i % 2 ? 14.0f : -14.0f) + static_cast<float>(i % 3), 10, 20.0f * static_cast<float>(i / 2)});
    b.addComponent<BoxCollider>().setSize({12, 20, 18});
  }
  GameObject& hero = world.createObject("Hero");
  hero.transform().setPosition({-7.4f, 0, 100});
  hero.addComponent<Rigidbody>().setUseGravity(false);
  hero.addComponent<CapsuleCollider>();
  auto& walker = hero.addComponent<WalkerController>();
  walker.setEnabled(false);
  GameObject& pivot = world.createObject("Rig", &hero.transform());
  pivot.transform().setLocalPosition({0, 2.4f, 0});
  world.createObject("Camera", &pivot.transform()).transform().setLocalPosition({0, 2.6f, -7});
  auto& rig = pivot.addComponent<ThirdPersonCameraController>();
  rig.shoulderOffset = {1.7f, 0.5f, 0};
  world.step(1.0f / 60.0f);
  float yaw = 0;
  for (auto _ : state) {
    yaw += 3;
    rig.setRotationAngles(yaw, 10);
    rig.placeCamera(1.0f / 60.0f);
    rig.restoreCamera();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CameraProbeFrame);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
