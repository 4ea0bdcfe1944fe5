// Pointer events of the UI event system and the interface that receives them.
//
// A component that wants pointer events derives from both Component and PointerHandler:
//   class MyButton : public Component, public PointerHandler { VORN_COMPONENT(MyButton) ... };
// The event system finds it on the element under the pointer, or on the nearest ancestor
// that has one, and calls it only while the component is active and enabled.
#pragma once
#include "platform/core/handle.h"
#include "platform/math/math.h"

namespace vorn {

struct PointerEvent {
  int pointerId = 0;           // touches from 0, mouse -1/-2/-3, virtual controls <= -10
  Vec2 position{0, 0};         // screen pixels, origin bottom-left, y up
  Vec2 delta{0, 0};            // movement since this pointer's previous event
  Vec2 pressPosition{0, 0};    // where the pointer went down
  ObjectRef pressed;           // the element that received the down
  bool isVirtual = false;      // sent by the keyboard/gamepad mapping or a script's joystick
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The pointer went down on this element.
  virtual void onPointerDown(const PointerEvent&) {}
  // The pointer that went down here was lifted, wherever it is now.
  virtual void onPointerUp(const PointerEvent&) {}
  // The pointer was lifted over the same element that received its down.
  virtual void onPointerClick(const PointerEvent&) {}
  // The pointer that went down here moved.
  virtual void onDrag(const PointerEvent&) {}
};

}  // namespace vorn
