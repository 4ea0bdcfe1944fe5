// A headless frame of "Scene 01" with the hero and 20 thugs fighting: the gang chases and
// attacks, the hero punches in combos and claps now and then. Nobody dies, so every frame
// stays a full fight.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_movement.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "content/game_world.h"
#include "content/prefabs/templates.h"

namespace {

using namespace vorn;

constexpr int kGang = 20;

void makeImmortal(GameObject& body) { body.getComponent<HealthScript>()->health = 1e9f; }

void setUpFight(testing::GameWorld& g) {
  g.loadScene();
  g.frames(1);
  // Three thugs come with the street; the rest stand in a ring around the hero.
  for (int i = 3; i < kGang; ++i) {
    float a = float(i) / kGang * 2 * math::kPi;
    g.world.instantiate(content::kThugTemplate, Vec3(std::sin(a) * 9, 0, std::cos(a) * 9));
  }
  g.frames(1);
  makeImmortal(g.find("Player"));
  for (GameObject* m : g.world.findAllWithTag("Enemy")) makeImmortal(m->transform().parent()->gameObject());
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

}  // namespace

BENCHMARK_MAIN();
