// DialogKeys: on a dialog's root object, the dialog's answers from the keyboard and a gamepad.
// Enter or Space (gamepad A or Start) clicks its default button; Escape or Android's Back
// (gamepad B or Back) its cancel button; a dialog without one (the consent panel, which wants
// an answer) ignores them. While a
// dialog is up it has those keys to itself, and the controls under it get no keys at all
// (Space does not jump behind it, Escape does not open the settings over it). With several
// dialogs up, the one shown last answers.
#pragma once
#include "platform/core/component.h"

namespace vorn {

class DialogKeys : public Component {
  VORN_COMPONENT(DialogKeys)
 public:
  ObjectRef defaultButton;
  ObjectRef cancelButton;  // empty: Escape and Back press nothing

  // The button a key of the kind presses: default (Enter, Space) or cancel (Escape, Back).
  GameObject* buttonFor(bool cancel) const;

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;
};

}  // namespace vorn
