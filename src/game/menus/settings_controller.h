// The settings dialog: a music toggle and a sound-effects toggle (each shows its on or its off
// face; pressing the face shown switches to the other) and a button back to the main menu,
// which loads "Scene 01" again one second later. The game's time stands still while the dialog
// is up. Nothing here is saved: every load of the scene starts from the faces it sets.
//
// The music toggle switches the music source off and on; the sound-effects toggle mutes and
// unmutes every sound effect (the effects bus) and leaves the music alone. A toggle name other
// than "MUSIC" or "SFX" swaps no faces and switches the music.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/core.h"

namespace vorn {

class AudioSource;

class SettingsController : public Component {
  VORN_COMPONENT(SettingsController)

 public:
  static constexpr const char* kMusic = "MUSIC";
  static constexpr const char* kSfx = "SFX";
  static constexpr float kReloadDelay = 1;

  void reflect(Reflector& r) override;

  void open_dialog();
  void close_dialog();
  void Main_menu();
  // `go` names the toggle: an object (by path or name) whose name is "MUSIC" or "SFX".
  void switch_on(std::string_view go);
  void switch_off(std::string_view go);

  Ref<AudioSource> Music;
  ObjectRef SFX_ON;
  ObjectRef SFX_OFF;
  ObjectRef MUSIC_ON;
  ObjectRef MUSIC_OFF;

 private:
  Routine Reload();
  void toggle(std::string_view go, bool on);
  std::string toggleName(std::string_view go) const;
  static void setActive(const ObjectRef& obj, bool active);

  bool paused_ = false;        // this dialog stopped the game's time
  float timeScaleBefore_ = 1;  // and what it was before
  bool reloading_ = false;
};

}  // namespace vorn
