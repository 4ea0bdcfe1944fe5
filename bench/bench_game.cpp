// A scripted minute of the whole game, frame by frame: "Scene 01" entered through its menu, the
// hero swinging up the city's central avenue with its traffic running (20 s), then fighting the
// biggest gang in an arena (25 s), then running back down the avenue among the cars (15 s).
// Reports the mean, 99th percentile and worst frame (by the clock and by the thread's CPU time),
// allocations per frame after the warm-up and the process's peak memory. `BM_GameMinute` is the
// headless world step; `BM_GameMinuteWindow` (built with the window build) runs the same minute
// drawn at 1280x720, one swap a frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/game_world.h"
#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_manager.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "game/traversal/grappling_gun.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/desktop_controls.h"

#ifdef VORN_BENCH_WINDOW
#include "app/window_context.h"
#include "platform/render/gl/gl_renderer.h"
#endif

namespace {

using namespace vorn;

constexpr int kFps = 60;
constexpr int kSwingEnd = 20 * kFps, kFightEnd = 45 * kFps, kMinute = 60 * kFps;
constexpr int kWarmUp = 2 * kFps;  // first frames of the minute: caches and pools fill up
const Vec3 kAvenueStart(0, 6, -200);

// The minute's player: what it presses frame by frame.
class Script {
 public:
  explicit Script(World& w) : w_(w) {}

  // False when the scene is not the game it expects (then the benchmark says so).
  bool setUp() {
    bm_ = ButtonManager::find(w_);
    hero_ = w_.findPath("Player");
    GameObject* model = w_.findPath("Player/PlayerData/HeroModel");
    GameObject* swing = w_.findPath("Canvas/In_GameControls/Swing");
    controls_ = w_.service<DesktopControls>();
    if (!bm_ || !hero_ || !model || !swing || !controls_) return false;
    gun_ = model->getComponent<GrapplingGun>();
    swing_ = swing->getComponent<MyButton>();
    hero_->getComponent<HealthScript>()->health = 1e9f;
    std::vector<GameObject*> arenas = w_.findAllWithTag("FightArena");
    if (arenas.empty() || !gun_ || !swing_) return false;
    arena_ = arenas.front()->getComponent<EnemyManager>();
    arena_->EnemyPrefabList = {"Enemy/Heavy", "Enemy/Thug", "Enemy/Thug", "Enemy/Heavy", "Enemy/Thug"};
    return true;
  }

  // What the player does before frame `f` of the minute.
  void before(int f) {
    if (f < kSwingEnd) return swingAlong(f);
    if (f < kFightEnd) return fight(f - kSwingEnd);
    runBack(f - kFightEnd);
  }

  int swinging = 0;
  size_t gang = 0;        // enemies the arena put out
  float runMetres = 0;    // how far the hero ran in the last part

 private:
  void swingAlong(int f) {
    constexpr int kRun = 6 * kFps;  // back to the avenue's start every 6 s
    int t = f % kRun;
    if (t == 0) {
      swing_->buttonPressed = false;
      hero_->transform().setPosition(kAvenueStart);
      hero_->getComponent<Rigidbody>()->setVelocity(Vec3(0, 2, 8));
    }
    if (t >= 2) swing_->buttonPressed = (t - 2) % 66 < 48;  // held 0.8 s, let go 0.3 s
    swinging += gun_->IsGrappling();
  }

  void fight(int f) {
    if (f == 0) {
      swing_->buttonPressed = false;
      hero_->transform().setPosition(arena_->transform().position());
    }
    if (f == 3)
      for (const ObjectRef& e : arena_->EnemyList)
        if (e) e->getComponent<HealthScript>()->health = 1e9f;  // a full fight, until...
    if (f == kFightEnd - kSwingEnd - 8 * kFps)
      for (const ObjectRef& e : arena_->EnemyList)
        if (e) e->getComponent<HealthScript>()->health = 1;  // ...its last 8 s, when the gang goes down
    gang = std::max(gang, arena_->EnemyList.size());
    if (f % 30 == 0) bm_->Punch->getComponent<FightButton>()->Fightbtn();
    if (f % 90 == 45) bm_->Kick->getComponent<FightButton>()->Fightbtn();
    if (f % 300 == 150) {
      hero_->getComponent<ThunderClap>()->powerMeter = 100;
      bm_->Clap->getComponent<MyButton>()->buttonPressed = true;
    }
  }

  void runBack(int f) {
    if (f == 0) {
      hero_->transform().setPosition(Vec3(0, 0.5f, -150));
      controls_->setScriptedJoystick(Vec2(0, 1));
    }
    runMetres = glm::distance(hero_->transform().position(), Vec3(0, 0.5f, -150));
    // The camera is turned round once: up the avenue, then back down it.
    if (f == 2 * kFps) controls_->setScriptedJoystick(Vec2(0.3f, 1));
  }

  World& w_;
  ButtonManager* bm_ = nullptr;
  GameObject* hero_ = nullptr;
  GrapplingGun* gun_ = nullptr;
  MyButton* swing_ = nullptr;
  DesktopControls* controls_ = nullptr;
  EnemyManager* arena_ = nullptr;
};

// The calling thread's CPU time in ms: a frame's own cost, without the time the system gave the
// core to another process (on a loaded machine the wall-clock worst frames are mostly that).
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The 99th percentile and the worst of `ms`, and the worst one's frame, as "p99Ms", "worstMs",
// "worstFrame" (with a prefix: "cpuP99Ms" ...).
void reportSpread(benchmark::State& state, const std::vector<double>& ms, const std::string& prefix) {
  auto name = [&](std::string n) {
    if (!prefix.empty()) n[0] = static_cast<char>(n[0] - 'a' + 'A');
    return prefix + n;
  };
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  state.counters[name("p99Ms")] = sorted[static_cast<size_t>(kMinute * 0.99)];
  state.counters[name("worstMs")] = sorted.back();
  state.counters[name("worstFrame")] = static_cast<double>(std::max_element(ms.begin(), ms.end()) - ms.begin());
}

// Runs the minute, `frame` being one whole frame, and reports its figures.
void runMinute(benchmark::State& state, World& w, const std::function<void()>& frame) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Script script(w);
    if (!script.setUp()) return state.SkipWithError("Scene 01 is not the game this minute plays");
    std::vector<double> ms, cpuMs;
    ms.reserve(kMinute);
    cpuMs.reserve(kMinute);
    bench::FrameAllocations allocs;
    uint64_t warmUpAllocs = 0;
    for (int f = 0; f < kMinute; ++f) {
      script.before(f);
      auto t0 = Clock::now();
      double cpu0 = threadCpuMs();
      if (f < kWarmUp) {
        bench::AllocationsSince since;
        frame();
        warmUpAllocs += since.count();
      } else {
        allocs.frame(frame);
      }
      cpuMs.push_back(threadCpuMs() - cpu0);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    double total = 0;
    for (double m : ms) total += m;
    auto phaseMean = [&](int from, int to) {
      double s = 0;
      for (int i = from; i < to; ++i) s += ms[static_cast<size_t>(i)];
      return s / (to - from);
    };
    state.SetIterationTime(total / 1000.0);
    state.counters["meanMs"] = total / kMinute;
    reportSpread(state, ms, "");
    reportSpread(state, cpuMs, "cpu");
    state.counters["swingMs"] = phaseMean(0, kSwingEnd);
    state.counters["fightMs"] = phaseMean(kSwingEnd, kFightEnd);
    state.counters["runMs"] = phaseMean(kFightEnd, kMinute);
    allocs.report(state);
    state.counters["warmUpAllocs"] = static_cast<double>(warmUpAllocs);
    state.counters["swinging"] = static_cast<double>(script.swinging) / kSwingEnd;
    state.counters["gang"] = static_cast<double>(script.gang);
    state.counters["runMetres"] = script.runMetres;
    state.counters["peakMB"] = bench::peakResidentMb();
    state.counters["objects"] = static_cast<double>(w.objectCount());
  }
}

void BM_GameMinute(benchmark::State& state) {
  testing::GameWorld g;
  if (!g.loadSceneAndPlay()) return state.SkipWithError("no Scene 01 to play");
  runMinute(state, g.world, [&] { g.world.step(testing::kFrame); });
}
BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

#ifdef VORN_BENCH_WINDOW
// The same minute in the window build: each frame is the step, every pass of the renderer and the
// swap (which waits for the rasteriser). Skipped where no GL context can be had.
void BM_GameMinuteWindow(benchmark::State& state) {
  constexpr int kW = 1280, kH = 720;
  GlWindow window;
  std::string error;
  if (!window.open(WindowConfig{kW, kH, false, false}, error)) return state.SkipWithError(("no window: " + error).c_str());
  std::unique_ptr<gl::GlRenderer> renderer = gl::GlRenderer::create(window.gles(), error);
  if (!renderer) return state.SkipWithError(("no renderer: " + error).c_str());
  testing::GameWorld g(true, kW, kH);  // the screen the window has
  if (!g.loadSceneAndPlay()) return state.SkipWithError("no Scene 01 to play");
  runMinute(state, g.world, [&] {
    g.world.step(testing::kFrame);
    renderer->render(g.world, kW, kH);
    window.swap();
  });
}
BENCHMARK(BM_GameMinuteWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif

}  // namespace

BENCHMARK_MAIN();
