// The holder on "In_GameControls": references to every in-game control object.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class ButtonManager : public Component {
  VORN_COMPONENT(ButtonManager)

 public:
  // The controls object by its name, and its holder (nullptr when the scene lacks it).
  static ButtonManager* find(World& world);

  void reflect(Reflector& r) override;
  // Plus button: refills the hero's clap power by 100.
  void addPower2();

  ObjectRef Punch;
  ObjectRef Kick;
  ObjectRef Jump;
  ObjectRef Clap;
  ObjectRef InputField;
  ObjectRef PowerBar;
  ObjectRef Joystick;
  ObjectRef Deaddialog;
  ObjectRef PlusAdder;
};

}  // namespace vorn
