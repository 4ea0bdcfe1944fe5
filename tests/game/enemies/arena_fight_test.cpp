// One arena's fight in the arena street (tests/scenarios/arena_street.json: three two-thug
// arenas, the wallet and the banner): spawning, the win paid once, failures, comings and goings.
#include <gtest/gtest.h>

#include <string>

#include "game/combat/health_script.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/manager_fight.h"
#include "game/progress/mission_giver.h"
#include "platform/physics/collider.h"
#include "platform/save/save_store.h"
#include "platform/ui/text.h"
#include "content/game_world.h"

namespace vorn {
namespace {

class ArenaFight : public ::testing::Test {
 protected:
  void SetUp() override {
    g.useSceneFile("tests/scenarios/arena_street.json");
    ASSERT_TRUE(g.loadScene());
    g.frames(2);
  }
  GameObject& place(int i) { return g.find("Arenas/Place " + std::to_string(i)); }
  EnemyManager& arena(int i) { return *g.find("Arenas/Place " + std::to_string(i) + "/Arena Duo").getComponent<EnemyManager>(); }
  GameObject& hero() { return g.find("Player"); }
  HealthScript& heroHealth() { return *hero().getComponent<HealthScript>(); }
  MissionGiver& banner() { return *g.world.findWithTag("MissionUI")->getComponent<MissionGiver>(); }
  ManagerFight& manager() { return *g.find("Arenas").getComponent<ManagerFight>(); }
  int balance() { return std::stoi(g.world.findWithTag("MoneyUI")->getComponent<Text>()->text); }
  std::string saved() { return SaveStore::get(g.world).loadText("money").value_or("none"); }

  // Three frames hold two physics steps: the entry, and a first step inside.
  void enter(int i) {
    hero().transform().setPosition(place(i).transform().position());
    g.frames(3);
  }
  void leave() {
    hero().transform().setPosition(Vec3(0, 0, 5));
    g.frames(3);
  }
  // Puts the gang out of the fight the way their death sequence does: inactive.
  static void knockOut(EnemyManager& a) {
    for (const ObjectRef& e : a.EnemyList)
      if (e) e->setActive(false);
  }

  testing::GameWorld g;
};

TEST_F(ArenaFight, TheGangStepsOutOneRandomStrideAfterAnother) {
  EnemyManager& a = arena(1);
  a.EnemyPrefabList = {"Enemy/Thug", "Enemy/Heavy", "Enemy/Thug", "Enemy/Heavy", "Enemy/Thug"};
  enter(1);
  ASSERT_EQ(a.EnemyList.size(), 5u);
  Vec3 from = a.transform().transformPoint(a.gameObject().getComponent<SphereCollider>()->center());
  for (const ObjectRef& e : a.EnemyList) {
    Vec3 at = e->transform().position();
    EXPECT_LE(std::abs(at.x - from.x), EnemyManager::kSpawnStep + 0.5f);  // it may have moved a frame
    EXPECT_LE(std::abs(at.z - from.z), EnemyManager::kSpawnStep + 0.5f);
    EXPECT_EQ(e->transform().parent(), nullptr);
    from = at;
  }
  EXPECT_EQ(a.EnemyList[1]->name(), "Heavy");
}

TEST_F(ArenaFight, AWinPaysAndHealsOnceHoweverLongTheHeroStays) {
  struct Case {
    float health, healed;
  } cases[] = {{100, 102}, {244.5f, 246.5f}, {245, 245}};
  for (const Case& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.health));
    ASSERT_TRUE(g.loadScene());
    g.frames(2);
    EnemyManager& a = arena(1);
    a.EnemyPrefabList.clear();  // an empty gang: won in the first step inside
    int before = balance();
    heroHealth().health = c.health;
    enter(1);
    EXPECT_TRUE(a.ended());
    int paid = balance() - before;
    EXPECT_GE(paid, 1);
    EXPECT_LE(paid, 4);
    EXPECT_EQ(saved(), std::to_string(balance()));
    EXPECT_EQ(heroHealth().health, c.healed);
    EXPECT_EQ(manager().out_play, 2);
    // Its last second, the hero inside all along.
    g.seconds(0.95f);
    EXPECT_EQ(balance() - before, paid);
    EXPECT_EQ(heroHealth().health, c.healed);
    EXPECT_EQ(manager().out_play, 2);
    EXPECT_EQ(banner().MissionText, "Mission Passed");
    g.seconds(0.1f);
    EXPECT_EQ(g.world.findPath("Arenas/Place 1/Arena Duo"), nullptr);
  }
}

TEST_F(ArenaFight, TheWinNeedsTheHeroInside) {
  EnemyManager& a = arena(1);
  enter(1);
  ASSERT_EQ(a.EnemyList.size(), 2u);
  leave();
  // Their death sequences end while the hero is away (paused): each goes, half a second later.
  for (const ObjectRef& e : a.EnemyList) {
    callOperation(*e->transform().find("ThugModel")->gameObject().getComponent("AnimationDelegate"), "DeadObject");
  }
  g.seconds(1);
  EXPECT_FALSE(a.ended());
  ASSERT_EQ(a.EnemyList.size(), 2u);
  EXPECT_FALSE(a.EnemyList[0]);
  int before = balance();
  enter(1);
  EXPECT_TRUE(a.ended());
  EXPECT_TRUE(a.EnemyList.empty());
  EXPECT_GT(balance(), before);
}

TEST_F(ArenaFight, GoingAndComingBackFreezesAndWakesTheGangAsTheyWere) {
  EnemyManager& a = arena(1);
  enter(1);
  g.seconds(1);
  GameObject& first = *a.EnemyList[0];
  first.getComponent<HealthScript>()->health = 70;
  leave();
  Vec3 at = first.transform().position();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(a.EnemyList[1]->activeSelf());
  EXPECT_EQ(a.gameObject().tag(), "FightArena");
  EXPECT_TRUE(arena(2).gameObject().activeSelf());
  EXPECT_TRUE(banner().MissionOutside);
  g.seconds(3);
  enter(1);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(a.EnemyList[1]->activeSelf());
  EXPECT_NEAR(math::distance(first.transform().position(), at), 0, 0.3f);
  EXPECT_EQ(first.getComponent<HealthScript>()->health, 70);
  EXPECT_FALSE(banner().MissionOutside);
  EXPECT_FALSE(arena(2).gameObject().activeSelf());
  EXPECT_EQ(a.gameObject().tag(), "Untagged");
}

TEST_F(ArenaFight, ALapseWhileInsideAFreshArenaFailsItAndPaysNothing) {
  enter(1);
  leave();  // the countdown starts
  g.seconds(5);
  // A fresh arena does not stop the countdown; its banner reads on into the seconds left.
  EnemyManager& b = arena(2);
  enter(2);
  EXPECT_FALSE(b.firstTimeEnter());
  EXPECT_TRUE(banner().MissionOutside);
  EXPECT_EQ(banner().MissionText, "Fight the Enemies");
  int before = balance();
  g.seconds(12);  // 0.65 s more: the entry banner's hide made the countdown banner fill again
  // Failed: its gang removed, no money, no win after it.
  EXPECT_TRUE(b.ended());
  EXPECT_TRUE(b.EnemyList.empty());
  EXPECT_EQ(banner().MissionText, "Mission Failed");
  g.seconds(0.5f);
  EXPECT_EQ(balance(), before);
  EXPECT_EQ(saved(), "none");
  EXPECT_EQ(banner().MissionText, "Mission Failed");
  // The first arena is back, still paused with its gang, and can still be fought.
  EnemyManager& a = arena(1);
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(a.ended());
  EXPECT_EQ(a.EnemyList.size(), 2u);
}

TEST_F(ArenaFight, ComingBackIntoAnEndedArenaOnlyStopsTheCountdown) {
  EnemyManager& a = arena(1);
  a.EnemyPrefabList.clear();
  enter(1);
  ASSERT_TRUE(a.ended());
  leave();  // out of the won arena before it goes: the countdown starts
  EXPECT_TRUE(banner().MissionOutside);
  g.seconds(0.3f);
  enter(1);
  EXPECT_FALSE(banner().MissionOutside);
  // It hides no other arena, and pays nothing more.
  EXPECT_TRUE(arena(2).gameObject().activeSelf());
  EXPECT_TRUE(arena(3).gameObject().activeSelf());
  EXPECT_EQ(manager().out_play, 2);
}

TEST_F(ArenaFight, TheInterstitialIsTriedOnceAndOnlyWhenReady) {
  EnemyManager& a = arena(1);
  enter(1);
  EXPECT_TRUE(a.adsBool);
  knockOut(a);
  g.frames(3);  // the list loses one entry a step
  // None ready in a headless run: the chance is gone.
  EXPECT_TRUE(a.ended());
  EXPECT_FALSE(a.adsBool);
  EXPECT_EQ(Ads::get(g.world).interstitialsShown(), 0);
}

}  // namespace
}  // namespace vorn
