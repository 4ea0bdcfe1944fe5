// A headless frame of "Scene 01" with the hero and 20 thugs: fighting (the gang chases and
// attacks, the hero punches in combos and claps now and then), and swinging (the hero swings
// down the street on its web, chaining swings, with the gang chasing it). Nobody dies, so every
// frame stays a full fight.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_movement.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "game/traversal/grappling_gun.h"
#include "platform/physics/rigidbody.h"
#include "content/game_world.h"
#include "content/prefabs/templates.h"

namespace {

using namespace vorn;

constexpr int kGang = 20;

void makeImmortal(GameObject& body) { body.getComponent<HealthScript>()->health = 1e9f; }

// Brings the gang to `kGang` thugs (whichever the scene has, plus a ring round the hero) and
// makes everyone unkillable.
void fillGang(testing::GameWorld& g) {
  int have = static_cast<int>(g.world.findAllWithTag("Enemy").size());
  for (int i = have; i < kGang; ++i) {
    float a = float(i) / kGang * 2 * math::kPi;
    g.world.instantiate(content::kThugTemplate, Vec3(std::sin(a) * 9, 0, std::cos(a) * 9));
  }
  g.frames(1);
  makeImmortal(g.find("Player"));
  for (GameObject* m : g.world.findAllWithTag("Enemy")) makeImmortal(m->transform().parent()->gameObject());
}

void setUpFight(testing::GameWorld& g) {
  g.loadScene();
  g.frames(1);
  fillGang(g);
  g.seconds(3);  // the gang arrives
}

void BM_FightFrame(benchmark::State& state) {
  testing::GameWorld g;
  setUpFight(g);
  ButtonManager& bm = *ButtonManager::find(g.world);
  FightButton& punch = *bm.Punch->getComponent<FightButton>();
  FightButton& kick = *bm.Kick->getComponent<FightButton>();
  MyButton& clap = *bm.Clap->getComponent<MyButton>();
  ThunderClap& meter = *g.find("Player").getComponent<ThunderClap>();
  int frame = 0;
  for (auto _ : state) {
    // A combo every half second, a kick after every third, a clap every five seconds.
    if (frame % 30 == 0) punch.Fightbtn();
    if (frame % 90 == 45) kick.Fightbtn();
    if (frame % 300 == 150) {
      meter.powerMeter = 100;
      clap.buttonPressed = true;
    }
    g.world.step(testing::kFrame);
    ++frame;
  }
  int attacking = 0;
  for (GameObject* m : g.world.findAllWithTag("Enemy"))
    attacking += m->transform().parent()->gameObject().getComponent<EnemyMovement>()->attacking();
  state.counters["enemies"] = double(g.world.findAllWithTag("Enemy").size());
  state.counters["attacking"] = attacking;
  state.counters["objects"] = double(g.world.objectCount());
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_SwingFrame(benchmark::State& state) {
  testing::GameWorld g;
  g.loadScene();
  g.frames(1);
  fillGang(g);
  GameObject& hero = g.find("Player");
  auto& body = *hero.getComponent<Rigidbody>();
  auto& gun = *g.find("Player/HeroModel").getComponent<GrapplingGun>();
  MyButton& swing = *g.find("Canvas/In_GameControls/Swing").getComponent<MyButton>();
  constexpr int kRun = 360;  // frames down the street before the hero is put back at its start
  int frame = 0, swinging = 0;
  for (auto _ : state) {
    int t = frame % kRun;
    if (t == 0) {
      swing.buttonPressed = false;
      hero.transform().setPosition(Vec3(0, 6, -40));
      body.setVelocity(Vec3(0, 2, 8));
    }
    // Chained swings: held for 0.8 s, let go for 0.3 s.
    if (t >= 2) swing.buttonPressed = (t - 2) % 66 < 48;
    g.world.step(testing::kFrame);
    swinging += gun.IsGrappling();
    ++frame;
  }
  state.counters["enemies"] = double(g.world.findAllWithTag("Enemy").size());
  state.counters["swinging"] = frame ? double(swinging) / frame : 0;
  state.counters["objects"] = double(g.world.objectCount());
}
BENCHMARK(BM_SwingFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
