// The camera's drag area: how far the pressing pointer moved in each frame.
#pragma once
#include "platform/core/core.h"
#include "platform/ui/pointer.h"

namespace vorn {

class CameraMouseInput;

class FixedTouchField : public Component, public PointerHandler {
  VORN_COMPONENT(FixedTouchField)

 public:
  void start() override;
  void update() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent&) override { Pressed = false; }
  void reflect(Reflector& r) override;

  Vec2 TouchDist{0, 0};
  Vec2 PointerOld{0, 0};
  bool Pressed = false;
  Ref<CameraMouseInput> cam;

 protected:
  int PointerId = 0;
};

}  // namespace vorn
