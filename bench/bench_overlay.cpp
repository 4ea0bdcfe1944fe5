// What the statistics overlay adds to a frame of "Scene 01", headless: its statistics step
// (every object, the latest counts, the frame rate), the visibility stage's count of what the
// renderer would draw (done only while an overlay watches), and its GUI pass.
#include <benchmark/benchmark.h>

#include "content/game_world.h"
#include "game/overlay/logo.h"
#include "platform/gui/gui.h"
#include "platform/render/draw_counts.h"

namespace {

using namespace vorn;

void BM_OverlayFrame(benchmark::State& state) {
  testing::GameWorld g;
  g.loadSceneAndPlay();  // the overlay rides on the hero's camera
  g.frames(30);
  Logo* logo = g.world.findComponent<Logo>();
  if (!logo) return state.SkipWithError("no overlay in Scene 01");
  Gui& gui = *g.world.service<Gui>();
  FrameDrawCounts& counts = FrameDrawCounts::of(g.world);
  for (auto _ : state) {
    logo->update();
    counts.update(g.world);
    gui.beginPass();
    logo->onGui();
    gui.endPass();
  }
  state.counters["objects"] = static_cast<double>(g.world.objectCount());
  state.counters["triangles"] = counts.counts().triangles;
}
BENCHMARK(BM_OverlayFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The count of what the renderer would draw, alone (the overlay's share of the visibility stage).
void BM_PredictDrawCounts(benchmark::State& state) {
  testing::GameWorld g;
  g.loadScene();
  g.frames(30);
  for (auto _ : state) benchmark::DoNotOptimize(FrameDrawCounts::predict(g.world));
}
BENCHMARK(BM_PredictDrawCounts)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
