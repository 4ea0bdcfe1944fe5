/*
 * Turns pointer events into a held count that drives the tint, and clicks into onClick; the
 * reflected Press operation takes the same path as a click.
 */
#include "platform/ui/button.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Button);

Color Button::tint() const {
  if (!interactable) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

void Button::press() {
  if (interactable && isActiveAndEnabled()) onClick.invoke();
}

void Button::onPointerDown(const PointerEvent&) { ++holders_; }

void Button::onPointerUp(const PointerEvent&) {
  // onDisable() zeroes the count, so a late release must not make it -1.
  if (holders_ > 0) --holders_;
}

void Button::onPointerClick(const PointerEvent&) { press(); }

void Button::reflect(Reflector& r) {
  r.field("interactable", interactable);
  r.field("normalColor", normalColor);
  r.field("pressedColor", pressedColor);
  r.field("disabledColor", disabledColor);
  r.op("Press", [this] { press(); });
}

}  // namespace vorn
