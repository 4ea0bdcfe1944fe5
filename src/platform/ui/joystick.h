// FixedJoystick: an on-screen stick that stays where it is laid out. The pointer that
// presses it captures it; other pointers pressing it meanwhile are ignored.
//
// Input is the pointer's offset from the centre over the background's radius, limited to
// length 1; below `deadZone` it reads 0. The handle (a child UiRect) follows at
// `handleRange` times the radius. With snapping, an axis reads -1, 0 or 1 by the angle of the
// stick (diagonals count for both axes).
#pragma once
#include "platform/core/component.h"
#include "platform/ui/pointer.h"

namespace vorn {

enum class AxisOptions { Both, Horizontal, Vertical };

class FixedJoystick : public Component, public PointerHandler {
  VORN_COMPONENT(FixedJoystick)
 public:
  float handleRange = 1;
  float deadZone = 0;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  ObjectRef handle;  // the knob; its anchoredPosition is set from the input

  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  // The pointer holding the stick, or kNoPointer.
  static constexpr int kNoPointer = -1000000;
  int capturedBy() const { return pointer_; }

  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 private:
  void follow(Vec2 screenPos);
  void release();
  void moveHandle();
  float snap(float value, bool horizontal) const;

  Vec2 input_{0, 0};
  int pointer_ = kNoPointer;
};

}  // namespace vorn
