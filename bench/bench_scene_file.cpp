// Scene files: "Scene 01" read from its data file and built, and a generated file of 5,000
// objects with three components each (a drawn, solid prop with a sound) read and built.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data_files.h"
#include "content/game_world.h"
#include "platform/core/scene_file.h"

namespace {

using namespace vorn;

std::string_view scene01Text() {
  for (const content::DataFile& f : content::dataFiles())
    if (std::string_view(f.path).ends_with("scene01.json")) return f.text;
  return {};
}

// Parsing the file, then the load: the previous copy of the scene goes, the new one is built.
void BM_LoadScene01(benchmark::State& state) {
  testing::GameWorld g;
  g.loadScene();
  for (auto _ : state) {
    auto file = SceneFile::parse("src/content/data/scene01.json", scene01Text());
    registerSceneFile(g.world, file);
    g.world.loadSceneNow(file->sceneName());
  }
  state.counters["objects"] = double(g.world.objectCount());
}
BENCHMARK(BM_LoadScene01)->Unit(benchmark::kMillisecond);

std::string generatedScene(int objects) {
  std::string s = "{\"scene\": \"Props\", \"objects\": [\n";
  for (int i = 0; i < objects; ++i) {
    int x = i % 100, z = i / 100;
    s += "{\"name\": \"Prop " + std::to_string(i) + "\", \"position\": [" + std::to_string(x * 3) + ", 0.5, " +
         std::to_string(z * 3) + "], \"scale\": [1, 1, 1], \"components\": [\n" +
         " {\"type\": \"MeshRenderer\", \"fields\": {\"mesh\": \"Box\", \"color\": [0.5, 0.6, 0.7], \"texture\": \"grid\"}},\n"
         " {\"type\": \"BoxCollider\", \"fields\": {\"size\": [1, 1, 1], \"center\": [0, 0, 0]}},\n"
         " {\"type\": \"AudioSource\", \"fields\": {\"playOnAwake\": false, \"volume\": 0.5, \"loop\": true}}]}" +
         (i + 1 < objects ? ",\n" : "\n");
  }
  return s + "]}\n";
}

void BM_LoadGeneratedScene(benchmark::State& state) {
  const int objects = int(state.range(0));
  const std::string text = generatedScene(objects);
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<testing::GameWorld>(false);
    state.ResumeTiming();
    auto file = SceneFile::parse("props.json", text);
    registerSceneFile(g->world, file);
    g->world.loadSceneNow("Props");
    state.PauseTiming();
    if (g->world.objectCount() != size_t(objects)) state.SkipWithError("not every object was built");
    g.reset();
    state.ResumeTiming();
  }
  state.counters["file_kb"] = double(text.size()) / 1024;
}
BENCHMARK(BM_LoadGeneratedScene)->Arg(5000)->Unit(benchmark::kMillisecond);

// The parse alone, with the lines each object and key stand on.
void BM_ParseGeneratedScene(benchmark::State& state) {
  const std::string text = generatedScene(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SceneFile::parse("props.json", text));
}
BENCHMARK(BM_ParseGeneratedScene)->Arg(5000)->Unit(benchmark::kMillisecond);

// nlohmann's own parse of the same text, for comparison.
void BM_PlainJsonParse(benchmark::State& state) {
  const std::string text = generatedScene(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_PlainJsonParse)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
