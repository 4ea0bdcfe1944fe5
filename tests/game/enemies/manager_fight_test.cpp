// The arena manager: batch sizes, free places, and the next batch that never stands on the
// place of the previous batch's last arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/enemies/enemy_manager.h"
#include "game/enemies/manager_fight.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "content/game_world.h"

namespace vorn {
namespace {

// Runs ManagerFight in a small world and reads its choices back from the arenas it creates. The
// fixture lays out named places under one root, adds the manager there and runs two frames, so
// build must come before the helpers that follow the manager pointer. Each live arena hangs under
// its place, which lets the tests identify a batch by the names of its parents. The tests cover
// the drawn sizes, the cap, the change of batches and a template nobody registered.
constexpr const char* kTestArena = "Test/Arena";

// An arena with no gang: what the manager places, nothing more.
GameObject& buildTestArena(World& world) {
  GameObject& arena = world.createObject("Arena");
  arena.setTag("FightArena");
  auto& trigger = arena.addComponent<SphereCollider>();
  trigger.setIsTrigger(true);
  trigger.setRadius(3);
  arena.addComponent<EnemyManager>();
  return arena;
}

class Rotation : public ::testing::Test {
 protected:
  ManagerFight& build(int places, int activeArena, std::vector<std::string> templates = {kTestArena}) {
    g.world.registerTemplate(kTestArena, buildTestArena);
    GameObject& root = g.world.createObject("Arenas");
    for (int i = 0; i < places; ++i) {
      // Places are compared by name later, so the numbers keep the names distinct; three places
      // become Place 1 to Place 3 at x = 0, 40 and 80.
      GameObject& p = g.world.createObject("Place " + std::to_string(i + 1), &root.transform());
      p.setTag("Path");
      p.transform().setPosition(Vec3(40.0f * float(i), 0, 0));
    }
    auto& m = root.addComponent<ManagerFight>();
    // The settings go in before the first frame runs, because the batch is placed during the
    // frames below.
    m.activeArena = activeArena;
    m.Scene = std::move(templates);
    manager = &m;
    g.frames(2);  // the manager places its batch; the arenas start
    return m;
  }
  std::vector<EnemyManager*> arenas() const {
    std::vector<EnemyManager*> out;
    // An ended arena stays under its place for a while; counting it would mix the old batch with
    // the new one.
    for (EnemyManager* a : manager->gameObject().getComponentsInChildren<EnemyManager>())
      if (!a->ended() && !a->gameObject().destroying()) out.push_back(a);
    return out;
  }
  static std::string placeOf(const EnemyManager* a) { return a->transform().parent()->gameObject().name(); }
  // Two arenas on one place collapse into one name, so a set smaller than the batch reveals a
  // doubled place.
  std::set<std::string> batchPlaces() const {
    std::set<std::string> out;
    for (EnemyManager* a : arenas()) out.insert(placeOf(a));
    return out;
  }

  testing::GameWorld g;
  ManagerFight* manager = nullptr;
};

TEST_F(Rotation, BatchSizesRunBetweenFiveAndActiveArenaWhicheverWayRound) {
  struct Case {
    int activeArena;
    int least, most;
  } cases[] = {{3, 3, 5}, {5, 5, 5}, {7, 5, 7}, {1, 1, 5}};
  // With no places nothing can be placed, and the draw is tested on its own.
  ManagerFight& m = build(0, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE("activeArena " + std::to_string(c.activeArena));
    m.activeArena = c.activeArena;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(m.drawBatchSize());
    EXPECT_EQ(*seen.begin(), c.least);
    EXPECT_EQ(*seen.rbegin(), c.most);
    // With both ends seen, this count proves there is no gap: activeArena 7 must give 5, 6 and 7,
    // three values.
    EXPECT_EQ(int(seen.size()), c.most - c.least + 1);
  }
}

TEST_F(Rotation, ABatchUsesEachPlaceOnceAndIsCappedAtTheFreePlaces) {
  // activeArena 7 draws 5, 6 or 7, so four places force the cap whatever is drawn.
  ManagerFight& m = build(4, 7);
  EXPECT_EQ(m.inPlay(), 4);
  EXPECT_EQ(m.out_play, 4);
  EXPECT_EQ(batchPlaces().size(), 4u);
  int capped = int(std::count_if(Log::lines().begin(), Log::lines().end(),
                                 [](const std::string& l) { return l.find("the batch is made smaller") != std::string::npos; }));
  EXPECT_EQ(capped, 1);
  for (EnemyManager* a : arenas()) {
    EXPECT_EQ(a->gameObject().tag(), "FightArena");
    EXPECT_EQ(a->transform().position(), a->transform().parent()->position());
    EXPECT_EQ(a->transform().rotation(), math::kIdentity);
  }
}

TEST_F(Rotation, TheNextBatchNeverStandsOnTheLastArenasPlace) {
  // Sizes run from 3 to 5, so with one of the seven places barred, six remain and even the largest
  // batch fits.
  ManagerFight& m = build(7, 3);
  std::string last, lastButOne;
  int reused = 0;  // batches standing on the last place but one: allowed again
  for (int batch = 0; batch < 40; ++batch) {
    SCOPED_TRACE("batch " + std::to_string(batch));
    std::vector<EnemyManager*> live = arenas();
    ASSERT_GE(live.size(), 3u);
    ASSERT_EQ(m.out_play, int(live.size()));
    std::set<std::string> places = batchPlaces();
    EXPECT_EQ(places.count(last), 0u) << last;
    reused += int(places.count(lastButOne));
    // They end one by one, in a random order, the way a win ends them: each lingers for a second.
    std::shuffle(live.begin(), live.end(), std::mt19937(unsigned(batch)));
    for (EnemyManager* a : live) {
      a->endGame();
      // The frame between two endings gives them a clear order, so live.back() is the last arena
      // to end.
      g.frames(1);
    }
    // Shift before overwriting: after batches ending on Place 2 and then Place 5, lastButOne is
    // Place 2 and last is Place 5.
    lastButOne = last;
    // The place is read while the ended arena still lingers; after the wait below the pointer must
    // not be used.
    last = placeOf(live.back());
    ASSERT_TRUE(m.Whats_last_location);
    EXPECT_EQ(m.Whats_last_location->name(), last);
    EXPECT_TRUE(m.Whats_last_location->activeSelf());
    // Longer than the one-second linger, so the next pass finds the new batch.
    g.seconds(1.1f);
  }
  // Guards against a ban that is too wide: a place must come back once another batch has ended
  // elsewhere.
  EXPECT_GT(reused, 0);
}

TEST_F(Rotation, AnUnknownTemplateIsLoggedAndNeverCountedInPlay) {
  ManagerFight& m = build(6, 3, {"Arena/Nowhere"});
  EXPECT_EQ(m.out_play, 0);
  EXPECT_TRUE(arenas().empty());
  EXPECT_NE(std::find_if(Log::lines().begin(), Log::lines().end(),
                         [](const std::string& l) { return l.find("Arena/Nowhere") != std::string::npos; }),
            Log::lines().end());
  g.frames(10);  // it tries again without end, and without harm
  EXPECT_EQ(m.out_play, 0);
}

}  // namespace
}  // namespace vorn
