#include "game/hero/camera_traget_fix.h"

#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CameraTragetFIX);

void CameraTragetFIX::update() {
  // Unset by the scene, or its model swapped for a skin's: the animator of the hero it rides on.
  if (!anim) anim = transform().root()->gameObject().getComponentInChildren<Animator>();
  SwingFix();
  WallRunFix();
}

void CameraTragetFIX::SwingFix() {
  Animator* a = anim.get();
  if (!a) return;
  Swing = a->getBool("IsSwinging");
  if (!Swing && !a->getBool("InAirAfterSwing")) return;
  if (!isCamera) return;
  transform().setLocalPosition(kSwingPosition);
  isCamera = false;
}

void CameraTragetFIX::WallRunFix() {
  Animator* a = anim.get();
  if (!a) return;
  WallRun = a->getBool("IsWallRide");
  if (WallRun) {
    if (!isCamera) return;
    transform().setLocalPosition(kWallRunPosition);
    isCamera = false;
    return;
  }
  // Standing again: back to the ground position, every frame, whatever moved it meanwhile.
  if (a->getBool("IsGrounded")) {
    isCamera = true;
    transform().setLocalPosition(kGroundPosition);
  }
}

void CameraTragetFIX::reflect(Reflector& r) {
  r.field("anim", anim);
  r.field("Swing", Swing);
  r.field("WallRun", WallRun);
  r.field("isCamera", isCamera);
  r.op("SwingFix", [this] { SwingFix(); });
  r.op("WallRunFix", [this] { WallRunFix(); });
}

}  // namespace vorn
