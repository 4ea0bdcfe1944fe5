// Places the fight arenas: a batch of arena copies on random free places (the active objects
// tagged "Path"; the scene keeps them below the manager, which each arena reports to), and the next batch once every arena of this one has ended, never
// on the place of the previous batch's last arena.
//
// The batch size is drawn between 5 and `activeArena` (both included, whichever is smaller
// first), then capped at the number of free places, so the draw always ends. The last place
// is that of the batch's last running arena: an arena that has just ended still stands (and is
// tagged "FightArena") for a second, and must not be taken for it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class ManagerFight : public Component {
  VORN_COMPONENT(ManagerFight)

 public:
  // The other end of the batch-size draw, with `activeArena`.
  static constexpr int kBatchBound = 5;

  void start() override;
  void update() override { ArenaManger(); }
  void reflect(Reflector& r) override;

  void ArenaCreater();
  void ArenaManger();

  // The size the next batch is drawn with, before the cap at the free places.
  int drawBatchSize() const;
  int inPlay() const { return in_play; }
  const std::vector<ObjectRef>& places() const { return pathlist; }

  int activeArena = 3;
  std::vector<std::string> Scene;  // the arena templates
  int out_play = 0;
  ObjectRef Whats_last_location;
  bool lastObject = false;

 private:
  int drawPlace();
  // The place of this manager's one arena that has not ended (the last of the batch), or null
  // while it is hidden.
  GameObject* runningArenaPlace() const;
  void placeArena(GameObject& place);

  int in_play = 0;
  int wherePlaying = 0;
  std::vector<ObjectRef> pathlist;
  std::vector<int> notRandom;
  bool lolo = true;
};

}  // namespace vorn
