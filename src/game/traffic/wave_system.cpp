/*
 * Places and removes cars as the marker's visibility changes, holding each car both in ped_clone
 * and under its own transform. The visibility and trigger callbacks run prepare() first, so its
 * one-time reset of isViewinScene cannot come after a report and undo it.
 */
#include "game/traffic/wave_system.h"

#include "platform/core/type_registry.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WaveSystem);

void WaveSystem::prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (auto* r = gameObject().getComponent<Renderer>()) r->color = Color(1, 1, 1, 0);
  isViewinScene = false;
}

void WaveSystem::start() { prepare(); }

void WaveSystem::onBecameVisible() {
  prepare();
  int index = randomRange(0, static_cast<int>(kCarTemplates.size()));
  // The index must stay within 0 to 12 for the 13 templates, as this access is unchecked.
  const char* path = kCarTemplates[static_cast<size_t>(index)];
  // An unknown template logs itself and places nothing; the marker stays out of view.
  GameObject* car = world().instantiate(path, transform().position(), transform().rotation());
  if (!car) return;
  ped_clone.push_back(car->ref());
  if (GameObject* last = ped_clone.back().get()) last->transform().setParent(&transform(), true);
  isViewinScene = true;
}

void WaveSystem::onBecameInvisible() {
  prepare();
  isViewinScene = false;
  while (!ped_clone.empty()) {
    // A car destroyed elsewhere gives null here, and only its entry is dropped.
    if (GameObject* car = ped_clone.back().get()) world().destroy(*car);
    ped_clone.pop_back();
  }
}

void WaveSystem::onTriggerEnter(Collider& other) {
  prepare();
  GameObject& entering = other.gameObject();
  if (entering.compareTag("Ped") && !isViewinScene) world().destroy(entering);
}

void WaveSystem::reflect(Reflector& r) {
  r.field("Next_WayPoint", Next_WayPoint);
  r.field("ped_clone", ped_clone);
  r.field("isViewinScene", isViewinScene);
}

}  // namespace vorn
