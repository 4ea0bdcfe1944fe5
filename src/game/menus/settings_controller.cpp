#include "game/menus/settings_controller.h"

#include "game/shared/scenes.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(SettingsController);

void SettingsController::setActive(const ObjectRef& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

void SettingsController::open_dialog() {
  gameObject().setActive(true);
  if (paused_) return;
  paused_ = true;
  timeScaleBefore_ = world().timeScale();
  world().setTimeScale(0);
}

void SettingsController::close_dialog() {
  // The way back to the menu has begun: the dialog stays until the scene goes.
  if (reloading_) return;
  gameObject().setActive(false);
  if (!paused_) return;
  paused_ = false;
  world().setTimeScale(timeScaleBefore_);
}

void SettingsController::Main_menu() {
  reloading_ = true;
  // The second's wait runs in game time, which the dialog (or the hero's end) stopped; the
  // scene that loads starts with time running anyway.
  paused_ = false;
  world().setTimeScale(1);
  startRoutine(Reload());
}

Routine SettingsController::Reload() {
  co_await WaitSeconds{kReloadDelay};
  // Releasing what nothing uses any more belongs here, once the engine offers it.
  world().loadScene(kGameScene);
}

std::string SettingsController::toggleName(std::string_view go) const {
  if (GameObject* obj = world().findPath(go)) return obj->name();
  return std::string(go);
}

void SettingsController::toggle(std::string_view go, bool on) {
  const std::string name = toggleName(go);
  if (name == kSfx) {
    if (Audio* a = world().service<Audio>()) a->setBusMuted(AudioBus::Effects, !on);
    setActive(on ? SFX_OFF : SFX_ON, false);
    setActive(on ? SFX_ON : SFX_OFF, true);
    return;
  }
  if (AudioSource* m = Music.get()) m->setEnabled(on);
  if (name == kMusic) {
    setActive(on ? MUSIC_OFF : MUSIC_ON, false);
    setActive(on ? MUSIC_ON : MUSIC_OFF, true);
  }
}

void SettingsController::switch_on(std::string_view go) { toggle(go, false); }

void SettingsController::switch_off(std::string_view go) { toggle(go, true); }

void SettingsController::reflect(Reflector& r) {
  r.field("Music", Music);
  r.field("SFX_ON", SFX_ON);
  r.field("SFX_OFF", SFX_OFF);
  r.field("MUSIC_ON", MUSIC_ON);
  r.field("MUSIC_OFF", MUSIC_OFF);
  r.op("open_dialog", [this] { open_dialog(); });
  r.op("close_dialog", [this] { close_dialog(); });
  r.op("Main_menu", [this] { Main_menu(); });
  r.op("switch_on", [this](const std::string& go) { switch_on(go); });
  r.op("switch_off", [this](const std::string& go) { switch_off(go); });
}

}  // namespace vorn
