/*
 * Gives other code one place to reach the control objects, found by name on the scene's controls
 * object, and passes the plus button's tap to the hero's clap.
 */
#include "game/shared/button_manager.h"

#include "game/combat/thunder_clap.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ButtonManager);

ButtonManager* ButtonManager::find(World& world) {
  GameObject* controls = world.find("In_GameControls");
  return controls ? controls->getComponent<ButtonManager>() : nullptr;
}

void ButtonManager::reflect(Reflector& r) {
  r.field("Punch", Punch);
  r.field("Kick", Kick);
  r.field("Jump", Jump);
  r.field("Clap", Clap);
  r.field("InputField", InputField);
  r.field("PowerBar", PowerBar);
  r.field("Joystick", Joystick);
  r.field("Deaddialog", Deaddialog);
  r.field("PlusAdder", PlusAdder);
  r.op("addPower2", [this] { addPower2(); });
}

void ButtonManager::addPower2() {
  GameObject* hero = world().findWithTag("Player");
  if (!hero) return;
  // The hero is looked up by tag on every tap; without a hero, or without a ThunderClap on it, the
  // tap does nothing.
  if (auto* clap = hero->getComponent<ThunderClap>()) clap->addPower(100);
}

}  // namespace vorn
