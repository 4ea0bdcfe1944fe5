/*
 * Answers the walker's questions about movement and jumping from controls that start looks up once
 * through the ButtonManager. useRawInput picks the source for both axes: true reads the joystick,
 * false the named axes. A missing control or input service reads as 0 or as not pressed, so
 * callers need no checks of their own.
 */
#include "game/hero/character_keyboard_input.h"

#include "game/shared/button_manager.h"
#include "game/shared/my_button.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CharacterKeyboardInput);

void CharacterKeyboardInput::start() {
  ButtonManager* bm = ButtonManager::find(world());
  if (!bm) return;
  if (bm->Jump) btn = bm->Jump->getComponent<MyButton>();
  if (bm->Joystick) joystick = bm->Joystick->getComponent<FixedJoystick>();
}

float CharacterKeyboardInput::namedAxis(const std::string& name) const {
  Input* input = world().service<Input>();
  return input ? input->getAxis(name) : 0.0f;
}

float CharacterKeyboardInput::GetHorizontalMovementInput() {
  if (!useRawInput) return namedAxis(horizontalInputAxis);
  FixedJoystick* j = joystick.get();
  return j ? j->Horizontal() : 0.0f;
}

float CharacterKeyboardInput::GetVerticalMovementInput() {
  if (!useRawInput) return namedAxis(verticalInputAxis);
  FixedJoystick* j = joystick.get();
  return j ? j->Vertical() : 0.0f;
}

// Gives the button's present state without detecting a fresh press, so a caller that wants one
// action per press keeps its own flag, as AnimationControl does with JumpKeyPressed.
bool CharacterKeyboardInput::IsJumpKeyPressed() {
  MyButton* b = btn.get();
  return b && b->buttonPressed;
}

void CharacterKeyboardInput::reflect(Reflector& r) {
  r.field("horizontalInputAxis", horizontalInputAxis);
  r.field("verticalInputAxis", verticalInputAxis);
  r.field("btn", btn);
  r.field("joystick", joystick);
  r.field("useRawInput", useRawInput);
}

}  // namespace vorn
