// Wall running: against a wall the hero sticks to it and moves over it with the joystick, its body
// tilted onto the wall, and any swing ends. It also hands the hero back: in every physics step
// with neither a wall nor a swing it switches the walker and the web shooter on.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;
class FixedJoystick;
class GrapplingGun;
class Rigidbody;
class WalkerController;

class WallRunCtrl : public Component {
  VORN_COMPONENT(WallRunCtrl)

 public:
  static constexpr float kRayDrop = 0.5f;   // the wall ray starts this far below the model
  static constexpr float kRayReach = 0.75f;
  static constexpr float kCatchUp = 8;      // share of the velocity gap closed per second

  void start() override;
  void fixedUpdate() override;
  void reflect(Reflector& r) override;

  Ref<Rigidbody> Rigid;
  ObjectRef meshBody;
  uint32_t WallRunLayers = 0;
  float WallRunSpeed = 0;
  Ref<GrapplingGun> gun;
  Ref<FixedJoystick> joystick;  // unset: the in-game controls' joystick

 private:
  bool wallCheck();
  void runOnWall();
  void leaveWall();

  float delta = 0;
  float _zMov = 0;
  float _xMov = 0;
  Ref<WalkerController> adc;
  Vec3 raydir{0, 0, 0};
  Ref<Animator> anim;
};

}  // namespace vorn
