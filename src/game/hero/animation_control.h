// Drives the hero's animator from the walker's movement and plays attack, hit and death states.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;
class CharacterKeyboardInput;
class CharacterController;

class AnimationControl : public Component {
  VORN_COMPONENT(AnimationControl)

 public:
  void onCreate() override;
  void update() override;
  void reflect(Reflector& r) override;

  void Punch1() { playState("Punch1"); }
  void Punch2() { playState("Punch2"); }
  void Punch3() { playState("Punch3"); }
  void Kick1() { playState("Kick1"); }
  void Kick2() { playState("Kick2"); }
  void Death() { playState("Death"); }
  void player_hit() { playState("Hit1"); }
  void player_hit2() { playState("Hit2"); }

  Vec3 oldMovementVelocity{0, 0, 0};

 private:
  void playState(const char* state);

  Ref<CharacterController> controller;  // the walker, through its general interface
  Ref<Animator> animator;
  ObjectRef tr;
  Ref<CharacterKeyboardInput> chr;
  float smoothingFactor = 0.8f;
};

// Feeds the engine's named axes to the animator as "AxisX" / "AxisY".
class AnimationSpider : public Component {
  VORN_COMPONENT(AnimationSpider)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

 private:
  Ref<Animator> anim;
};

// Sets the "Walk" trigger when a scene event asks for it.
class AnimationController : public Component {
  VORN_COMPONENT(AnimationController)

 public:
  void start() override;
  void reflect(Reflector& r) override;
  void run_vorn();

  Ref<Animator> animator;
};

}  // namespace vorn
