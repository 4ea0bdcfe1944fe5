/*
 * Turns the drags of one pointer into a deflection of length at most 1 and moves the handle to
 * match. The first pointer to press takes the stick, and others are ignored until that pointer
 * lifts or the component is disabled. follow stores the deflection in input_ unsnapped; snapping
 * is applied when Horizontal or Vertical is read, so the handle does not jump with it.
 */
#include "platform/ui/joystick.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/ui_rect.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(FixedJoystick);

namespace {
constexpr const char* kAxisOptionNames[] = {"Both", "Horizontal", "Vertical"};
}  // namespace

float FixedJoystick::Horizontal() const { return snapX ? snap(input_.x, true) : input_.x; }
float FixedJoystick::Vertical() const { return snapY ? snap(input_.y, false) : input_.y; }

float FixedJoystick::snap(float value, bool horizontal) const {
  if (value == 0) return 0;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;
  // Angle from straight up: near-vertical sticks give no horizontal, near-horizontal no vertical.
  float angle = math::angle(Vec3(input_, 0), math::kUp);
  // Straight right is 90 degrees from up. At 80 degrees horizontal gives 1 and vertical 0; at 45
  // degrees both give 1.
  if (horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
  return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

void FixedJoystick::onPointerDown(const PointerEvent& e) {
  if (pointer_ != kNoPointer) return;  // held by another pointer
  pointer_ = e.pointerId;
  follow(e.position);
}

void FixedJoystick::onDrag(const PointerEvent& e) {
  // Drags come only from pointers that pressed the stick: one still down takes a free stick
  // back (the stick was hidden and shown again, or the finger that held it lifted).
  if (pointer_ == kNoPointer) pointer_ = e.pointerId;
  if (e.pointerId == pointer_) follow(e.position);
}

void FixedJoystick::onPointerUp(const PointerEvent& e) {
  if (e.pointerId == pointer_) release();
}

void FixedJoystick::onDisable() { release(); }

void FixedJoystick::follow(Vec2 screenPos) {
  const UiRect* r = gameObject().getComponent<UiRect>();
  if (!r) return;
  Rect s = r->screenRect();
  Vec2 radius = s.size * 0.5f;
  // A rect without size would divide by zero, so the last deflection is kept.
  if (radius.x <= 0 || radius.y <= 0) return;
  // Each axis is divided by its own radius, so the rect's edge lies at 1: with a radius of 50, a
  // pointer 100 to the right gives 2, which is scaled back to 1 below.
  Vec2 in = (screenPos - s.center()) / radius;
  if (axisOptions == AxisOptions::Horizontal) in.y = 0;
  if (axisOptions == AxisOptions::Vertical) in.x = 0;
  float mag = glm::length(in);
  if (mag <= deadZone) in = {0, 0};
  else if (mag > 1) in /= mag;
  input_ = in;
  moveHandle();
}

void FixedJoystick::release() {
  // Freeing the pointer lets the next press or drag take the stick.
  pointer_ = kNoPointer;
  input_ = {0, 0};
  moveHandle();
}

void FixedJoystick::moveHandle() {
  GameObject* h = handle.get();
  const UiRect* bg = gameObject().getComponent<UiRect>();
  if (!h || !bg) return;
  if (UiRect* hr = h->getComponent<UiRect>()) hr->anchoredPosition = input_ * (bg->canvasRect().size * 0.5f) * handleRange;
}

void FixedJoystick::reflect(Reflector& r) {
  r.field("handleRange", handleRange);
  r.field("deadZone", deadZone);
  r.enumField("axisOptions", axisOptions, kAxisOptionNames);
  r.field("snapX", snapX);
  r.field("snapY", snapY);
  r.field("handle", handle);
  r.field("input", input_);
}

}  // namespace vorn
