// Moves the target object of the hero's camera rig between its swing, wall-run and ground
// positions (local to its parent), from the hero animator's traversal flags.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;

class CameraTragetFIX : public Component {
  VORN_COMPONENT(CameraTragetFIX)

 public:
  static constexpr Vec3 kSwingPosition{0, 2, -5.7f};
  static constexpr Vec3 kWallRunPosition{0, -2, -5};
  static constexpr Vec3 kGroundPosition{0, 0, -2.7f};

  void start() override { isCamera = true; }
  void update() override;
  void reflect(Reflector& r) override;

  void SwingFix();
  void WallRunFix();

  Ref<Animator> anim;
  bool Swing = false;
  bool WallRun = false;
  bool isCamera = false;
};

}  // namespace vorn
