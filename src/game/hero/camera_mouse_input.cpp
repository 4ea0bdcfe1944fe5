#include "game/hero/camera_mouse_input.h"

#include "game/shared/button_manager.h"
#include "game/hero/fixed_touch_field.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CameraMouseInput);

void CameraMouseInput::start() {
  ButtonManager* bm = ButtonManager::find(world());
  if (bm && bm->InputField) fx = bm->InputField->getComponent<FixedTouchField>();
}

float CameraMouseInput::toRate(float pixels, bool invert) const {
  const Time& t = time();
  // Pixels this frame to pixels per second; frozen time turns nothing.
  float v = t.timeScale > 0.0f && t.deltaTime > 0.0f ? pixels / t.deltaTime * t.timeScale : 0.0f;
  v *= mouseInputMultiplier;
  return invert ? -v : v;
}

float CameraMouseInput::GetHorizontalCameraInput() {
  FixedTouchField* f = fx.get();
  return f ? toRate(f->TouchDist.x, invertHorizontalInput) : 0.0f;
}

float CameraMouseInput::GetVerticalCameraInput() {
  FixedTouchField* f = fx.get();
  return f ? toRate(-f->TouchDist.y, invertVerticalInput) : 0.0f;
}

void CameraMouseInput::reflect(Reflector& r) {
  r.field("fx", fx);
  r.field("invertHorizontalInput", invertHorizontalInput);
  r.field("invertVerticalInput", invertVerticalInput);
  r.field("mouseInputMultiplier", mouseInputMultiplier);
}

}  // namespace vorn
