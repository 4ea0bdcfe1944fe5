// What the statistics overlay adds to a frame of "Scene 01", headless: its statistics step
// (every object, the latest counts, the frame rate), the count of what the renderer would draw
// (done only while an overlay watches; here in a walk of its own, in the game in the visibility
// stage's walk: BM_VisibilityStage), and its GUI pass.
#include <benchmark/benchmark.h>

#include "content/game_world.h"
#include "game/overlay/logo.h"
#include "platform/gui/gui.h"
#include "platform/render/draw_counts.h"
#include "platform/render/light.h"
#include "platform/render/visibility.h"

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
    counts.reportCounted(FrameDrawCounts::predict(g.world));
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

// The visibility stage of "Scene 01" in play without and with the draw counts counted in its
// walk (what the overlay's watch adds to the stage).
void BM_VisibilityStage(benchmark::State& state) {
  testing::GameWorld g;
  g.loadSceneAndPlay();
  g.frames(30);
  VisibilitySystem& visibility = VisibilitySystem::of(g.world);
  const RenderSettings& settings = RenderSettings::of(g.world);
  for (auto _ : state) {
    if (state.range(0))
      benchmark::DoNotOptimize(visibility.updateCounting(settings));
    else
      visibility.update();
  }
}
BENCHMARK(BM_VisibilityStage)->ArgName("counting")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
