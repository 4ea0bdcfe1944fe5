/*
 * Passes each change to the shared ComfortSettings and then redraws the rows from what is stored
 * there. The panel keeps no copy of the values, so showSettings serves both for opening the dialog
 * and after a change.
 */
#include "game/menus/comfort_panel.h"

#include <cmath>
#include <string>

#include "game/shared/comfort_settings.h"
#include "game/shared/controls_layout.h"
#include "platform/core/type_registry.h"
#include "platform/math/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ComfortPanel);

namespace {
// Exactly one face of the pair is active at a time; a face the scene left unset is skipped.
void showFaces(const ObjectRef& on, const ObjectRef& off, bool value) {
  if (GameObject* o = on.get()) o->setActive(value);
  if (GameObject* o = off.get()) o->setActive(!value);
}
}  // namespace

void ComfortPanel::setToggle(std::string_view go, bool on) {
  std::string name(go);
  // A path that finds an object is reduced to that object's name; otherwise the text itself is
  // taken as the name. A name matching neither toggle changes no setting.
  if (GameObject* obj = world().findPath(go)) name = obj->name();
  ComfortSettings& settings = ComfortSettings::of(world());
  if (name == kRumble) settings.setRumble(on);
  if (name == kLeftHanded) {
    settings.setLeftHanded(on);
    // The controls change hands at once, even while they are switched off (in the menu).
    if (ControlsLayout* layout = ControlsLayout::find(world())) layout->Apply();
  }
  showSettings();
}

// For example, 1.23 * 20 = 24.6 rounds to 25, which is kept as 1.25.
void ComfortPanel::set_sensitivity(float value) {
  // In steps of a twentieth: the value shown is the value kept.
  ComfortSettings::of(world()).setSensitivity(std::round(value * 20.0f) / 20.0f);
  showSettings();
}

void ComfortPanel::showSettings() {
  const ComfortSettings& settings = ComfortSettings::of(world());
  showFaces(RUMBLE_ON, RUMBLE_OFF, settings.rumble());
  showFaces(LEFTHANDED_ON, LEFTHANDED_OFF, settings.leftHanded());
  // Set only when it differs. Should the slider report the change back to set_sensitivity, the
  // next pass finds both values equal and stops there.
  if (Slider* s = sensitivity.get(); s && s->value() != settings.sensitivity()) s->setValue(settings.sensitivity());
  if (Text* t = sensitivityLabel.get()) {
    // Rounded again in double, since a twentieth held as a float, such as 1.15, is slightly off
    // once widened; 23 / 20.0 gives the closest double for the label.
    t->text = fmt::general(std::round(settings.sensitivity() * 20.0) / 20.0) + "x";
  }
}

void ComfortPanel::reflect(Reflector& r) {
  r.field("RUMBLE_ON", RUMBLE_ON);
  r.field("RUMBLE_OFF", RUMBLE_OFF);
  r.field("LEFTHANDED_ON", LEFTHANDED_ON);
  r.field("LEFTHANDED_OFF", LEFTHANDED_OFF);
  r.field("sensitivity", sensitivity);
  r.field("sensitivityLabel", sensitivityLabel);
  r.op("switch_on", [this](const std::string& go) { switch_on(go); });
  r.op("switch_off", [this](const std::string& go) { switch_off(go); });
  r.op("set_sensitivity", [this](float v) { set_sensitivity(v); });
}

}  // namespace vorn
