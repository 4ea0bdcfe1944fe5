// Button: a click target with an interactable flag; its pressed state tints its image.
#pragma once
#include "platform/core/component.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_event.h"

namespace vorn {

class Button : public Component, public PointerHandler {
  VORN_COMPONENT(Button)
 public:
  bool interactable = true;
  UiEvent onClick;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Held by at least one pointer (and interactable): the renderer draws it pressed.
  bool pressed() const { return interactable && holders_ > 0; }
  // The tint the renderer multiplies the button's image with.
  Color tint() const;
  // Fires onClick as a click would (when interactable and active).
  void press();

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  void onDisable() override { holders_ = 0; }
  void reflect(Reflector& r) override;

 private:
  int holders_ = 0;
};

}  // namespace vorn
