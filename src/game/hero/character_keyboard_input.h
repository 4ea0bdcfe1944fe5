// The walker's input: the on-screen joystick (or the engine's named axes) and the jump button.
#pragma once
#include <string>

#include "platform/core/core.h"
#include "platform/movement/inputs.h"

namespace vorn {

class FixedJoystick;
class MyButton;

class CharacterKeyboardInput : public CharacterInput {
  VORN_COMPONENT(CharacterKeyboardInput)

 public:
  void start() override;
  void reflect(Reflector& r) override;

  float GetHorizontalMovementInput() override;
  float GetVerticalMovementInput() override;
  bool IsJumpKeyPressed() override;

  std::string horizontalInputAxis = "Horizontal";
  std::string verticalInputAxis = "Vertical";
  bool useRawInput = true;

 private:
  float namedAxis(const std::string& name) const;

  Ref<MyButton> btn;
  Ref<FixedJoystick> joystick;
};

}  // namespace vorn
