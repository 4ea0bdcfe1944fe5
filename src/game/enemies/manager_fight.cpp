/*
 * Checks the count of arenas in play every frame and places a new batch when it reaches zero.
 * ArenaCreater() raises out_play for each arena placed, and each EnemyManager takes one off when
 * it ends. When a single arena is left, its place is stored in Whats_last_location; that place is
 * switched off for the next draw and on again after it, which keeps it out of the choice.
 */
#include "game/enemies/manager_fight.h"

#include <algorithm>

#include "game/enemies/enemy_manager.h"
#include "platform/math/random.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ManagerFight);

void ManagerFight::start() {
  lastObject = false;
  ArenaCreater();
}

int ManagerFight::drawBatchSize() const {
  int lo = std::min(kBatchBound, activeArena);
  // With activeArena 3 the draw is 3 to 5, with 8 it is 5 to 8; a negative draw counts as 0.
  int hi = std::max(kBatchBound, activeArena);
  return std::max(0, randomRange(lo, hi + 1));
}

int ManagerFight::drawPlace() {
  int i = randomRange(0, static_cast<int>(pathlist.size()));
  // Draws again until the place is unused. This can end only because ArenaCreater() caps the batch
  // at the number of places, which leaves at least one unused here.
  while (std::find(notRandom.begin(), notRandom.end(), i) != notRandom.end())
    i = randomRange(0, static_cast<int>(pathlist.size()));
  return i;
}

void ManagerFight::placeArena(GameObject& place) {
  // Scene must not be empty here; ArenaCreater() sees to it by making the batch 0 in that case.
  const std::string& name = Scene[static_cast<size_t>(randomRange(0, static_cast<int>(Scene.size())))];
  GameObject* arena = world().instantiate(name, place.transform().position(), math::kIdentity);
  if (!arena) return;  // an unknown template (logged): it never counts as in play
  arena->transform().setParent(&place.transform(), true);
  ++out_play;
}

void ManagerFight::ArenaCreater() {
  pathlist.clear();
  for (GameObject* p : world().findAllWithTag("Path")) pathlist.push_back(p->ref());
  int n = Scene.empty() ? 0 : drawBatchSize();
  int free = static_cast<int>(pathlist.size());
  if (n > free) {
    Log::once("ManagerFight.places", "ManagerFight: " + std::to_string(free) + " free arena places for a batch of " +
                                         std::to_string(n) + "; the batch is made smaller");
    n = free;
  }
  in_play = n;
  out_play = 0;
  for (int k = 0; k < n; ++k) {
    wherePlaying = drawPlace();
    notRandom.push_back(wherePlaying);
    placeArena(*pathlist[static_cast<size_t>(wherePlaying)].get());
  }
  notRandom.clear();
  lastObject = true;
  if (GameObject* last = Whats_last_location.get()) last->setActive(true);
}

GameObject* ManagerFight::runningArenaPlace() const {
  GameObject* place = nullptr;
  world().visit([&](GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    const EnemyManager* arena = o.getComponent<EnemyManager>();
    if (arena && !arena->ended() && o.transform().parent() && o.getComponentInParent<ManagerFight>() == this)
      place = &o.transform().parent()->gameObject();
    return place == nullptr;
  });
  return place;
}

void ManagerFight::ArenaManger() {
  if (out_play != 0) {
    lolo = true;
    if (out_play == 1 && lastObject) {
      // If the arena is hidden at this moment, lastObject stays set and the search is repeated
      // next frame.
      if (GameObject* place = runningArenaPlace()) {
        Whats_last_location = place->ref();
        lastObject = false;
      }
    }
    return;
  }
  if (lolo) {
    // Has to come before ArenaCreater(), which gathers only active places and switches this one on
    // again at its end.
    if (GameObject* last = Whats_last_location.get()) last->setActive(false);
    ArenaCreater();
    lolo = false;
  } else {
    // Reached when the last batch placed nothing: one frame passes before the next try.
    lolo = true;
  }
}

void ManagerFight::reflect(Reflector& r) {
  r.field("activeArena", activeArena);
  r.field("in_play", in_play);
  r.field("wherePlaying", wherePlaying);
  r.field("Scene", Scene);
  r.field("out_play", out_play);
  r.field("Whats_last_location", Whats_last_location);
  r.field("lastObject", lastObject);
  r.field("pathlist", pathlist);
  r.field("notRandom", notRandom);
  r.field("lolo", lolo);
  r.op("ArenaCreater", [this] { ArenaCreater(); });
  r.op("ArenaManger", [this] { ArenaManger(); });
}

}  // namespace vorn
