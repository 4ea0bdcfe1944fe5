/*
 * Turns a press into a per-frame distance in TouchDist, which CameraMouseInput reads to turn the
 * camera. The press sets the starting point, and each update measures from the previous one.
 */
#include "game/hero/fixed_touch_field.h"

#include "game/hero/camera_mouse_input.h"
#include "platform/input/input.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(FixedTouchField);

void FixedTouchField::start() {
  if (GameObject* hero = world().findWithTag("Player")) cam = hero->getComponentInChildren<CameraMouseInput>();
}

void FixedTouchField::onPointerDown(const PointerEvent& e) {
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
  // The field pressed last becomes the one the camera reads.
  if (CameraMouseInput* c = cam.get()) c->fx = this;
}

void FixedTouchField::update() {
  if (!Pressed) {
    // Without this the camera would go on turning by the last distance after the release.
    TouchDist = Vec2(0, 0);
    return;
  }
  Input* input = world().service<Input>();
  if (!input) return;
  // The pointer id doubles as the index into the touch list, as on a phone.
  Vec2 p = PointerId >= 0 && PointerId < input->touchCount()
               ? input->touches()[static_cast<size_t>(PointerId)].position
               : input->mousePosition();
  TouchDist = p - PointerOld;
  // Moving the reference makes the next distance cover one frame only: positions 100, 110, 115
  // give 10, then 5.
  PointerOld = p;
}

void FixedTouchField::reflect(Reflector& r) {
  r.field("TouchDist", TouchDist);
  r.field("PointerOld", PointerOld);
  r.field("PointerId", PointerId);
  r.field("Pressed", Pressed);
  r.field("cam", cam);
}

}  // namespace vorn
