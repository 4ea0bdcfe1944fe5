/*
 * Converts between a value, its 0..1 position in the range and a pointer's place along the
 * slider's rect. Drags and setNormalizedValue both end in setValue, which clamps, moves the
 * visuals and then raises the event. Reads clamp again, because the range fields are public and
 * reflection exposes value_ itself.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/ui_rect.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Slider);

float Slider::clampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN compares false with everything, so std::clamp would let it through.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return clampValue(value_); }

void Slider::setValue(float v) {
  float before = value();
  value_ = clampValue(v);
  // The visuals move first, so a listener already finds the fill and handle at the new value.
  if (value_ != before) {
    syncVisuals();
    onValueChanged.invoke(OpArg(value_));
  }
}

float Slider::normalizedValue() const {
  // Avoids dividing by zero. A reversed range needs no special case: from 10 to 0, a value of 7.5
  // gives -2.5 / -10, or 0.25.
  if (minValue == maxValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::syncVisuals() {
  const float t = normalizedValue();
  if (GameObject* f = fillRect.get())
    if (UiRect* r = f->getComponent<UiRect>()) {
      r->anchorMin.x = 0;
      r->anchorMax.x = t;
    }
  if (GameObject* h = handleRect.get())
    if (UiRect* r = h->getComponent<UiRect>()) r->anchorMin.x = r->anchorMax.x = t;
}

void Slider::dragTo(const PointerEvent& e) {
  if (!interactable) return;
  const UiRect* r = gameObject().getComponent<UiRect>();
  if (!r) return;
  Rect s = r->screenRect();
  // A rect without width has no position to divide by. With a left edge at 100 and a width of 200,
  // a pointer at x 150 gives 0.25; one beyond either end is clamped to it.
  if (s.size.x <= 0) return;
  setNormalizedValue((e.position.x - s.min.x) / s.size.x);
}

void Slider::reflect(Reflector& r) {
  r.field("minValue", minValue);
  r.field("maxValue", maxValue);
  r.field("wholeNumbers", wholeNumbers);
  r.field("interactable", interactable);
  r.field("value", value_);
  r.field("fillRect", fillRect);
  r.field("handleRect", handleRect);
}

}  // namespace vorn
