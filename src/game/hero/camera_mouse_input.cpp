#include "game/hero/camera_mouse_input.h"

#include "game/shared/button_manager.h"
#include "game/hero/fixed_touch_field.h"
#include "game/shared/comfort_settings.h"
#include "platform/ui/ui_rect.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CameraMouseInput);

void CameraMouseInput::start() {
  ButtonManager* bm = ButtonManager::find(world());
  if (bm && bm->InputField) fx = bm->InputField->getComponent<FixedTouchField>();
}

// The field's drag this frame in its canvas' reference units, so that the same finger movement
// turns as far on a small phone as in a 4K window.
Vec2 CameraMouseInput::dragInCanvasUnits() const {
  const FixedTouchField* f = fx.get();
  return f ? screenToCanvasUnits(f->gameObject(), f->TouchDist) : Vec2(0, 0);
}

float CameraMouseInput::toRate(float units, bool invert) const {
  const Time& t = time();
  // This frame's drag to a drag per second; frozen time turns nothing.
  float v = t.timeScale > 0.0f && t.deltaTime > 0.0f ? units / t.deltaTime * t.timeScale : 0.0f;
  v *= mouseInputMultiplier * ComfortSettings::of(world()).sensitivity();
  return invert ? -v : v;
}

float CameraMouseInput::GetHorizontalCameraInput() { return toRate(dragInCanvasUnits().x, invertHorizontalInput); }

float CameraMouseInput::GetVerticalCameraInput() { return toRate(-dragInCanvasUnits().y, invertVerticalInput); }

void CameraMouseInput::reflect(Reflector& r) {
  r.field("fx", fx);
  r.field("invertHorizontalInput", invertHorizontalInput);
  r.field("invertVerticalInput", invertVerticalInput);
  r.field("mouseInputMultiplier", mouseInputMultiplier);
}

}  // namespace vorn
