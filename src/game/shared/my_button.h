// Hold button: the flag is true while a pointer rests on it (readers may clear it).
#pragma once
#include "platform/core/core.h"
#include "platform/ui/pointer.h"

namespace vorn {

class MyButton : public Component, public PointerHandler {
  VORN_COMPONENT(MyButton)

 public:
  void onPointerDown(const PointerEvent&) override { buttonPressed = true; }
  void onPointerUp(const PointerEvent&) override { buttonPressed = false; }
  void reflect(Reflector& r) override { r.field("buttonPressed", buttonPressed); }

  bool buttonPressed = false;
};

}  // namespace vorn
