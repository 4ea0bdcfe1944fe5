// Headless frames of "Scene 01" with the hero fighting: 20 thugs around him (the scene's
// arenas waiting far off, unentered), the scene as it is played (one arena's gang in play), and
// the hero swinging down the street on its web, chaining swings, with the 20 thugs chasing it.
// The gang chases and attacks, the hero punches in combos and claps now and then. Nobody dies,
// so every frame stays a full fight.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_manager.h"
#include "game/traversal/grappling_gun.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "game/enemies/enemy_movement.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "alloc_counter.h"
#include "content/game_world.h"
#include "content/prefabs/templates.h"

namespace {

using namespace vorn;

constexpr int kGang = 20;

void makeImmortal(GameObject& body) { body.getComponent<HealthScript>()->health = 1e9f; }

// Whether a thug standing at `foot` has room: nothing solid where its body would be, above a
// kerb's height. A thug placed inside a building falls through its floor and spends the fight
// under the ground.
bool clearSpot(testing::GameWorld& g, const Vec3& foot) {
  Physics& physics = *g.world.service<Physics>();
  for (float y : {0.75f, 1.25f, 1.75f})
    if (physics.checkSphere(foot + Vec3(0, y, 0), 0.35f, kDefaultQueryMask, QueryTriggers::Ignore)) return false;
  return true;
}

// `n` thugs in rings around the hero, 20 places to the first ring at 9 m, each further ring 2 m
// out holding as many more as its length allows; a place with no room is left empty and its
// thug goes to the next ring.
void placeGang(testing::GameWorld& g, int n) {
  float radius = 9;
  for (int placed = 0; placed < n && radius < 500; radius += 2) {
    const int ring = std::min(n - placed, static_cast<int>(kGang * radius / 9));
    for (int i = 0; i < ring; ++i) {
      float a = float(i) / float(ring) * 2 * math::kPi;
      const Vec3 foot(std::sin(a) * radius, 0, std::cos(a) * radius);
      if (!clearSpot(g, foot)) continue;
      g.world.instantiate(content::kThugTemplate, foot);
      ++placed;
    }
  }
}

void setUpFight(testing::GameWorld& g, int gang = kGang) {
  g.loadSceneAndPlay();
  g.frames(1);
  placeGang(g, gang);
  g.frames(1);
  makeImmortal(g.find("Player"));
  for (GameObject* m : g.world.findAllWithTag("Enemy")) makeImmortal(m->transform().parent()->gameObject());
  g.seconds(3);  // the gang arrives
}

// Frames of the hero fighting: a combo every half second, a kick after every third, a clap
// every five seconds; counters say how the fight stood at the end.
void fight(benchmark::State& state, testing::GameWorld& g) {
  ButtonManager& bm = *ButtonManager::find(g.world);
  FightButton& punch = *bm.Punch->getComponent<FightButton>();
  FightButton& kick = *bm.Kick->getComponent<FightButton>();
  MyButton& clap = *bm.Clap->getComponent<MyButton>();
  ThunderClap& meter = *g.find("Player").getComponent<ThunderClap>();
  int frame = 0;
  bench::FrameAllocations allocs;
  // The visibility stage's share of the frame (`visibilityUs`), timed from either side of it.
  using Clock = std::chrono::steady_clock;
  Clock::time_point stageStart;
  Clock::duration inStage{};
  const int before = g.world.onStage(Stage::Visibility, -1, [&](World&) { stageStart = Clock::now(); });
  const int after = g.world.onStage(Stage::Visibility, 1, [&](World&) { inStage += Clock::now() - stageStart; });
  for (auto _ : state) {
    if (frame % 30 == 0) punch.Fightbtn();
    if (frame % 90 == 45) kick.Fightbtn();
    if (frame % 300 == 150) {
      meter.powerMeter = 100;
      clap.buttonPressed = true;
    }
    allocs.frame([&] { g.world.step(testing::kFrame); });
    ++frame;
  }
  g.world.removeStage(before);
  g.world.removeStage(after);
  state.counters["visibilityUs"] = std::chrono::duration<double, std::micro>(inStage).count() / std::max(frame, 1);
  allocs.report(state);
  int attacking = 0, belowGround = 0;
  for (GameObject* m : g.world.findAllWithTag("Enemy")) {
    const Transform& body = *m->transform().parent();
    attacking += body.gameObject().getComponent<EnemyMovement>()->attacking();
    belowGround += body.position().y < -0.5f;
  }
  state.counters["enemies"] = double(g.world.findAllWithTag("Enemy").size());
  state.counters["attacking"] = attacking;
  state.counters["belowGround"] = belowGround;
  state.counters["objects"] = double(g.world.objectCount());
}

void BM_FightFrame(benchmark::State& state) {
  testing::GameWorld g;
  setUpFight(g);
  fight(state, g);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Big fights: the same fight with 0 to 400 thugs, run side by side. `usPerEnemy` is what each
// thug adds to the frame over the same scene with none (the /0 row, which runs first).
void BM_CrowdFrame(benchmark::State& state) {
  static double emptyFrameUs = 0;
  const int n = static_cast<int>(state.range(0));
  testing::GameWorld g;
  setUpFight(g, n);
  auto t0 = std::chrono::steady_clock::now();
  fight(state, g);
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
              double(state.iterations());
  if (n == 0) emptyFrameUs = us;
  state.counters["usPerEnemy"] = n ? (us - emptyFrameUs) / n : 0;
}
BENCHMARK(BM_CrowdFrame)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// The game as it is played: "Scene 01" with its batch of arenas placed, the hero inside one of
// them fighting its gang, made the largest there is (two heavies, three thugs).
void BM_ArenaFrame(benchmark::State& state) {
  testing::GameWorld g;
  g.loadSceneAndPlay();
  g.frames(2);
  std::vector<GameObject*> arenas = g.world.findAllWithTag("FightArena");
  if (arenas.empty()) return state.SkipWithError("no arenas placed");
  EnemyManager& arena = *arenas.front()->getComponent<EnemyManager>();
  arena.EnemyPrefabList = {"Enemy/Heavy", "Enemy/Thug", "Enemy/Thug", "Enemy/Heavy", "Enemy/Thug"};
  GameObject& hero = g.find("Player");
  hero.transform().setPosition(arena.transform().position());
  g.frames(3);
  if (arena.EnemyList.size() != 5) return state.SkipWithError("the hero did not start the fight");
  makeImmortal(hero);
  for (const ObjectRef& e : arena.EnemyList) makeImmortal(*e);
  g.seconds(3);  // the gang arrives
  fight(state, g);
  state.counters["arenas"] = double(arenas.size());
  state.counters["inPlay"] = arena.ended() ? 0 : 1;
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The hero swinging down the street among the gang.
void BM_SwingFrame(benchmark::State& state) {
  testing::GameWorld g;
  setUpFight(g);
  GameObject& hero = g.find("Player");
  auto& body = *hero.getComponent<Rigidbody>();
  auto& gun = *g.find("Player/PlayerData/HeroModel").getComponent<GrapplingGun>();
  MyButton& swing = *g.find("Canvas/In_GameControls/Swing").getComponent<MyButton>();
  constexpr int kRun = 360;  // frames down the street before the hero is put back at its start
  int frame = 0, swinging = 0;
  bench::FrameAllocations allocs;
  for (auto _ : state) {
    int t = frame % kRun;
    if (t == 0) {
      swing.buttonPressed = false;
      hero.transform().setPosition(Vec3(0, 6, -40));
      body.setVelocity(Vec3(0, 2, 8));
    }
    // Chained swings: held for 0.8 s, let go for 0.3 s.
    if (t >= 2) swing.buttonPressed = (t - 2) % 66 < 48;
    allocs.frame([&] { g.world.step(testing::kFrame); });
    swinging += gun.IsGrappling();
    ++frame;
  }
  allocs.report(state);
  state.counters["enemies"] = double(g.world.findAllWithTag("Enemy").size());
  state.counters["swinging"] = frame ? double(swinging) / frame : 0;
  state.counters["objects"] = double(g.world.objectCount());
}
BENCHMARK(BM_SwingFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
