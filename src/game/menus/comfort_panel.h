// The settings dialog's comfort rows: rumble on or off, left-handed controls, the camera's
// sensitivity. Each toggle shows its on or its off face, as the music toggle does; the values
// are the player's ComfortSettings, saved as they change and shown afresh whenever the dialog
// opens.
#pragma once
#include <string_view>

#include "platform/core/core.h"

namespace vorn {

class Slider;
class Text;

class ComfortPanel : public Component {
  VORN_COMPONENT(ComfortPanel)

 public:
  static constexpr const char* kRumble = "RUMBLE";
  static constexpr const char* kLeftHanded = "LEFTHANDED";

  void onEnable() override { showSettings(); }
  void reflect(Reflector& r) override;

  // `go` names the toggle ("RUMBLE" or "LEFTHANDED", or an object of that name): the on face
  // turns the setting off, the off face on.
  void switch_on(std::string_view go) { setToggle(go, false); }
  void switch_off(std::string_view go) { setToggle(go, true); }
  void set_sensitivity(float value);

  ObjectRef RUMBLE_ON;
  ObjectRef RUMBLE_OFF;
  ObjectRef LEFTHANDED_ON;
  ObjectRef LEFTHANDED_OFF;
  Ref<Slider> sensitivity;
  Ref<Text> sensitivityLabel;

 private:
  void setToggle(std::string_view go, bool on);
  void showSettings();
};

}  // namespace vorn
