// Headless frames of "Scene 01" at its main menu: the menu's camera circling the city over the
// title panel (the consent accepted), and the same with the shop's five cards open.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "content/game_world.h"
#include "game/menus/main_ui_controller.h"

namespace {

using namespace vorn;

void atTheMenu(testing::GameWorld& g, bool shop) {
  g.loadScene();
  g.frames(1);
  if (GameObject* consent = g.world.find("Consent")) consent->getComponent<ConsentForm>()->ConsentButton();
  if (shop) g.world.findComponent<MainUIController>()->Shop_BTN();
  g.frames(30);
}

void menuFrames(benchmark::State& state, bool shop) {
  testing::GameWorld g;
  atTheMenu(g, shop);
  bench::FrameAllocations allocs;
  for (auto _ : state) allocs.frame([&] { g.world.step(testing::kFrame); });
  allocs.report(state);
  state.counters["objects"] = double(g.world.objectCount());
}

void BM_MenuFrame(benchmark::State& state) { menuFrames(state, false); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ShopFrame(benchmark::State& state) { menuFrames(state, true); }
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
