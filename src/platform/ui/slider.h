// Slider: a value in minValue..maxValue, shown by a fill rect (and an optional handle) that
// it keeps in step; dragging along it sets the value when interactable.
#pragma once
#include "platform/core/component.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_event.h"

namespace vorn {

class Slider : public Component, public PointerHandler {
  VORN_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  ObjectRef fillRect;    // object with a UiRect whose right anchor follows the value
  ObjectRef handleRect;  // object with a UiRect placed at the value
  UiEvent onValueChanged;

  // The value, clamped to the range (a reversed range is taken as its ends swapped).
  float value() const;
  // Clamps (and rounds with wholeNumbers); onValueChanged fires when the value changes.
  void setValue(float v);
  // 0..1 position of the value in the range (0 for an empty range).
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void onCreate() override { syncVisuals(); }
  // A value written directly (scripts, the dump's `set`) is clamped here.
  void lateUpdate() override {
    value_ = value();
    syncVisuals();
  }
  void onPointerDown(const PointerEvent& e) override { dragTo(e); }
  void onDrag(const PointerEvent& e) override { dragTo(e); }
  void reflect(Reflector& r) override;

  // Moves the fill and handle rects to the current value.
  void syncVisuals();

 private:
  float clampValue(float v) const;
  void dragTo(const PointerEvent& e);
  float value_ = 0;
};

}  // namespace vorn
