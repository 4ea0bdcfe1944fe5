// KeyButton: an on-screen button that holds a keyboard key down while a pointer rests on it, for
// the game's own keys on a device without a keyboard (the reverse of the desktop mapping, which
// presses on-screen controls from keys). Readers see the key through Input as if typed, from
// the next frame on. Lifting the pointer, or hiding the button while held, lets the key go.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/ui/pointer.h"

namespace vorn {

class KeyButton : public Component, public PointerHandler {
  VORN_COMPONENT(KeyButton)
 public:
  KeyButton() = default;
  explicit KeyButton(std::string k) : key(std::move(k)) {}

  std::string key;  // as SDL names it ("C")

  bool held() const { return holders_ > 0; }

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 private:
  void send(bool down);
  int holders_ = 0;  // pointers on the button; the key is down while any is
};

}  // namespace vorn
