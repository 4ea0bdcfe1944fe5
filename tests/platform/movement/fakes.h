// Scripted inputs and a small hero scene for the movement components.
#pragma once
#include "platform/core/core.h"
#include "platform/movement/inputs.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/module.h"
#include "platform/physics/rigidbody.h"

namespace vorn::test {

// Returns whatever the test last wrote. Values hold until changed, so jump = true is a key kept
// down over many frames and must be cleared to end the press.
class FakeCharacterInput : public CharacterInput {
  VORN_COMPONENT(FakeCharacterInput)
 public:
  float h = 0, v = 0;
  bool jump = false;
  float GetHorizontalMovementInput() override { return h; }
  float GetVerticalMovementInput() override { return v; }
  bool IsJumpKeyPressed() override { return jump; }
};

class FakeCameraInput : public CameraInput {
  VORN_COMPONENT(FakeCameraInput)
 public:
  float h = 0, v = 0;
  bool touch = false;
  float GetHorizontalCameraInput() override { return h; }
  float GetVerticalCameraInput() override { return v; }
  bool UsesTouchField() override { return touch; }
};

// A floor, and a hero like the game's: rigid body (rotation frozen, gravity off), capsule,
// walker, input, and a camera pivot below it.
struct HeroScene {
  // The pointers below refer to objects created in this world; the scene does not free them
  // itself.
  World world;
  GameObject* hero = nullptr;
  GameObject* camera = nullptr;
  WalkerController* walker = nullptr;
  FakeCharacterInput* input = nullptr;
  Rigidbody* body = nullptr;

  explicit HeroScene(float startHeight = 0) {
    Log::setEcho(false);
    // Physics is installed before the first collider or body is added.
    physics::install(world);
    GameObject& floor = world.createObject("Floor");
    // The box is 1 thick, so centring it at -0.5 puts the walking surface at y = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({200, 1, 200});
    hero = &world.createObject("Hero");
    // The hero's origin is 1 above its feet: standing on the floor means y = 1, and a startHeight
    // of 4 starts it at y = 5.
    hero->transform().setPosition({0, 1 + startHeight, 0});
    body = &hero->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    hero->addComponent<CapsuleCollider>();
    input = &hero->addComponent<FakeCharacterInput>();
    camera = &world.createObject("CameraPivot", &hero->transform());
    camera->transform().setLocalPosition({0, 1.5f, 0});
    // Added last, when the body, collider and input are already on the hero.
    walker = &hero->addComponent<WalkerController>();
    walker->cameraTransform = camera;
  }

  void run(float seconds) {
    // Rounds to the nearest frame; plain truncation would turn a product such as 5.9999 into 5
    // frames.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
  }
  Vec3 position() const { return hero->transform().position(); }
};

}  // namespace vorn::test
