/*
 * Moves from menu to play in timed steps while a progress bar fills on its own clock. Enabling
 * only raises a flag; the next update lowers it and starts the routine, so each showing starts one
 * run.
 */
#include "game/progress/self_destroyer.h"

#include "game/progress/character_list.h"
#include "platform/core/type_registry.h"
#include "platform/ui/slider.h"

namespace vorn {

VORN_REGISTER_COMPONENT(SelfDestroyer);

void SelfDestroyer::setActive(const ObjectRef& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

void SelfDestroyer::start() {
  for (size_t i = 0; i < transform().childCount() && !slider; ++i)
    slider = transform().child(i).gameObject().getComponentInChildren<Slider>(true);
}

void SelfDestroyer::update() {
  // The bar is not tied to the routine's progress: at 50 a second, a frame of 0.1 s adds 5.
  if (Slider* s = slider.get()) s->setValue(s->value() + kFillPerSecond * time().deltaTime);
  if (routinePending_) {
    routinePending_ = false;
    startRoutine(Loading());
  }
}

Routine SelfDestroyer::Loading() {
  setActive(shopUI, true);
  // This wait also lets a replaced model, destroyed at the end of its frame, disappear, so child 0
  // below is the new skin.
  co_await WaitSeconds{0.5f};
  // The hero waits switched off, so its holder is looked for among inactive objects too.
  if (GameObject* holder = world().findPath(CharacterList::kPlayerData); holder && holder->transform().childCount() > 0)
    holder->transform().child(0).gameObject().setActive(true);
  setActive(minimapComponent, true);
  for (const ObjectRef& o : listObj) setActive(o, true);
  co_await WaitSeconds{0.5f};
  setActive(shopUI, false);
  setActive(MainUI, false);
  co_await WaitSeconds{0.1f};
  gameObject().setActive(false);
}

void SelfDestroyer::reflect(Reflector& r) {
  r.field("shopUI", shopUI);
  r.field("MainUI", MainUI);
  r.field("minimapComponent", minimapComponent);
  r.field("slider", slider);
  r.field("listObj", listObj);
}

}  // namespace vorn
