/*
 * Gathers the tagged waves once, on creation, then checks each one's distance on every update.
 * Waves created later are not picked up by update().
 */
#include "game/traffic/traffic_controller.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(TrafficController);

void TrafficController::onCreate() {
  WaveController.clear();
  for (GameObject* wave : world().findAllWithTag("TrafficWaves")) WaveController.push_back(wave->ref());
}

void TrafficController::update() {
  const Vec3 centre = transform().position();
  for (const ObjectRef& ref : WaveController) {
    GameObject* wave = ref.get();
    if (!wave) continue;
    bool near = math::distance(centre, wave->transform().position()) < kReach;
    // Calls setActive() only on a change of state. A wave at exactly kReach counts as out of
    // reach.
    if (wave->activeSelf() != near) wave->setActive(near);
  }
}

void TrafficController::reflect(Reflector& r) { r.field("WaveController", WaveController); }

}  // namespace vorn
