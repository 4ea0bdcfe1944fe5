/*
 * Counts the pointers resting on the button and injects the key only when that count leaves zero
 * or returns to it, so a second finger neither presses again nor lets go early.
 */
#include "platform/ui/key_button.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace vorn {

VORN_REGISTER_COMPONENT(KeyButton);

void KeyButton::send(bool down) {
  if (Input* input = world().service<Input>(); input && !key.empty()) input->injectKey(key, down);
}

void KeyButton::onPointerDown(const PointerEvent&) {
  if (holders_++ == 0) send(true);
}

// A lift that arrives after onDisable has already let the key go finds no holders and is dropped,
// which keeps the count from going negative.
void KeyButton::onPointerUp(const PointerEvent&) {
  if (holders_ == 0) return;
  if (--holders_ == 0) send(false);
}

void KeyButton::onDisable() {
  if (holders_ == 0) return;
  holders_ = 0;
  send(false);
}

void KeyButton::reflect(Reflector& r) { r.field("key", key); }

}  // namespace vorn
