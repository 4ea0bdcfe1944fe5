// Drives the hero's animator from the walker's movement and plays attack, hit and death states.
// It also runs the power jump: a jump with 30 clap power pins every enemy vertically while the
// hero is up, and the landing spawns a debris burst with a thud.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/core.h"

namespace vorn {

class Animator;
class CharacterKeyboardInput;
class CharacterController;

class AnimationControl : public Component {
  VORN_COMPONENT(AnimationControl)

 public:
  static constexpr float kPowerJumpCost = 30;
  static constexpr float kBurstRaise = 0.2f;
  static constexpr const char* kPowerJumpState = "Power Jump";

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void fixedUpdate() override;
  void reflect(Reflector& r) override;

  // The walker's land and jump events (the vector they carry is not used).
  void OnLand(const Vec3& momentum);
  void OnJump(const Vec3& momentum) { (void)momentum; }

  void Punch1() { playState("Punch1"); }
  void Punch2() { playState("Punch2"); }
  void Punch3() { playState("Punch3"); }
  void Kick1() { playState("Kick1"); }
  void Kick2() { playState("Kick2"); }
  void Death() { playState("Death"); }
  void player_hit() { playState("Hit1"); }
  void player_hit2() { playState("Hit2"); }

  Vec3 oldMovementVelocity{0, 0, 0};
  bool isJump = false;
  bool JumpKeyPressed = true;
  std::string kankar;  // template of the debris burst; its copy's name begins with "Kankar"
  std::shared_ptr<AudioClip> thud;

 private:
  void playState(const char* state);
  void powerJumpStart();
  void spawnBurst();
  // DisableJump (pin) or ReEnableJump on every enemy movement in the scene.
  void pinEnemies(bool pin);

  Ref<CharacterController> controller;  // the walker, through its general interface
  Ref<Animator> animator;
  ObjectRef tr;
  Ref<CharacterKeyboardInput> chr;
  float powerMeter = 0;
  float smoothingFactor = 0.8f;
  int landId_ = 0;
  int jumpId_ = 0;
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
