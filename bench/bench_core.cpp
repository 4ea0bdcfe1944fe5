// Engine core costs: a frame over many live components, and template copies made and destroyed.
#include <benchmark/benchmark.h>

#include "platform/core/core.h"

namespace {
using namespace vorn;

class Empty : public Component {
  VORN_COMPONENT(Empty)
 public:
  // Does nothing on purpose, so the time measured is the engine's own cost of reaching a
  // component, not work done in it.
  void update() override {}
};

void BM_FrameOverObjects(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.createObject("O").addComponent<Empty>();
  // Stepped once untimed, so first-frame work on the new objects stays out of the measurement.
  world.step(0.016f);
  for (auto _ : state) world.step(0.016f);
  state.counters["ns_per_object"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Objects stepped over all iterations, divided by elapsed time and inverted: seconds per object,
  // so 10000 objects in a 500 us frame give 5e-8, or 50 ns.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CopyAndDestroyTemplates(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  world.registerTemplate("Ten", [](World& w) -> GameObject& {
    GameObject& root = w.createObject("Root");
    root.addComponent<Empty>();
    Transform* parent = &root.transform();
    // Parts 0 to 2 hang off the root, 3 to 5 off part 2, and 6 to 8 off part 5: ten objects, four
    // levels deep.
    for (int i = 0; i < 9; ++i) {
      GameObject& c = w.createObject("Part", parent);
      c.addComponent<Empty>();
      if (i % 3 == 2) parent = &c.transform();
    }
    return root;
  });
  std::vector<GameObject*> copies(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) copies[i] = world.instantiate("Ten", Vec3(float(i), 0, 0));
    for (GameObject* c : copies) world.destroy(*c);
    // Timed too, so removal is counted and one iteration's 10000 objects don't pile up into the
    // next.
    world.step(0.016f);  // destruction happens at the end of the frame
  }
}
BENCHMARK(BM_CopyAndDestroyTemplates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
