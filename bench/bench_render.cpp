// The renderer under load: the "Render Bench" scene (1,000 boxes, 50 moving capsules, 200
// particles, a full UI canvas) and the game's own city, at 1280x720 on whatever GL the machine
// has (Mesa's llvmpipe under Xvfb here). Run under a display or with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "app/window_bench_scene.h"
#include "app/window_context.h"
#include "content/content.h"
#include "content/prefabs/templates.h"
#include "game/combat/health_script.h"
#include "game/enemies/enemy_movement.h"
#include "game/menus/consent_form.h"
#include "game/menus/main_ui_controller.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "platform/core/core.h"
#include "platform/engine/engine.h"
#include "game/overlay/logo.h"
#include "platform/gui/gui.h"
#include "platform/render/draw_counts.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/imgui_gui_backend.h"
#include "platform/render/light.h"

namespace {

using namespace vorn;

EngineSettings benchEngine(int w, int h) {
  EngineSettings s = engineSettingsForRun(true);
  s.saveDir = "/tmp/vorn_bench_render_save";
  s.screenWidth = w;
  s.screenHeight = h;
  return s;
}

struct Bench {
  GlWindow window;
  std::unique_ptr<gl::GlRenderer> renderer;
  World world;
  std::string error;
  int w = 1280, h = 720;

  Bench() {
    if (!window.open(WindowConfig{w, h, false, false}, error)) return;
    renderer = gl::GlRenderer::create(window.gles(), error);
    if (!renderer) return;
    installEngine(world, benchEngine(w, h));
    buildRenderBenchScene(world);
    for (int i = 0; i < 30; ++i) frame();  // particles up to their count, shaders compiled
  }
  void frame() {
    world.step(1.0f / 60.0f);
    renderer->render(world, w, h);
    window.swap();
  }
};

Bench* bench(benchmark::State& state) {
  static Bench b;
  if (!b.renderer) state.SkipWithError(("no renderer: " + b.error).c_str());
  return b.renderer ? &b : nullptr;
}

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto sec = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return sec(u.ru_utime) + sec(u.ru_stime);
}

double peakRssMb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      in >> kb;
      return kb / 1024.0;
    }
  }
  return 0;
}

// Runs `frame` for the benchmark's iterations and reports what a rendered frame costs, allocates
// and holds.
template <class Frame>
void timeFrames(benchmark::State& state, const gl::GlRenderer& renderer, Frame frame) {
  bench::FrameAllocations allocs;
  double cpu0 = processCpuSeconds();
  for (auto _ : state) allocs.frame(frame);
  double cpu = processCpuSeconds() - cpu0;
  allocs.report(state);
  const gl::RenderStats& s = renderer.stats();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["boxDrawCalls"] = s.drawsByMesh[static_cast<int>(MeshKind::Box)];
  state.counters["meshDrawCalls"] = s.meshDrawCalls;
  state.counters["meshes"] = s.meshInstances;
  state.counters["triangles"] = s.triangles;
  state.counters["shadowCasters"] = s.shadowCasters;
  for (int k = 0; k < 5; ++k)
    state.counters[std::string("tris") + kMeshKindNames[k]] = s.trianglesByMesh[k];
  state.counters["peakRssMB"] = peakRssMb();
  // All threads' CPU (the rasteriser's workers too) per frame: the work itself, whatever else
  // the machine is busy with.
  state.counters["cpuMsPerFrame"] = cpu * 1000.0 / static_cast<double>(state.iterations());
}

// A whole frame: world step, every pass of the renderer, and the swap (which waits for the
// rasteriser to finish the frame).
void BM_RenderFrame(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  Light* sun = b->world.findComponent<Light>();
  sun->shadows = state.range(0) != 0;
  timeFrames(state, *b->renderer, [&] { b->frame(); });
  sun->shadows = true;
}
BENCHMARK(BM_RenderFrame)
    ->ArgName("shadows")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The frame's CPU work outside the GL driver: the world step (components, physics, particles,
// visibility, GUI pass) and the renderer's own preparation (batching, culling, sorting,
// instance data, effect geometry, UI layout).
void BM_FrameCpuOutsideGl(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  for (auto _ : state) {
    b->world.step(1.0f / 60.0f);
    b->renderer->prepare(b->world, b->w, b->h);
  }
}
BENCHMARK(BM_FrameCpuOutsideGl)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The two halves of that CPU work.
void BM_WorldStep(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  for (auto _ : state) b->world.step(1.0f / 60.0f);
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RendererPrepare(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  for (auto _ : state) b->renderer->prepare(b->world, b->w, b->h);
}
BENCHMARK(BM_RendererPrepare)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The game itself: "Scene 01", the whole city, drawn by the same renderer. `where` 0: as it
// starts (its main menu over the city); 1: in play, the hero at the south end of the long avenue
// through the middle of the city, looking up it with its traffic running. `gang`: that many thugs
// fight him there (six: one arena's gang; twenty: the big fight; nobody can die, so every frame is
// a full fight; he punches twice a second).
struct GameView {
  World game;
  bool ok = false;
  FightButton* punch = nullptr;
  int frames = 0;

  GameView(Bench& b, int where, int gang) {
    installEngine(game, benchEngine(b.w, b.h));
    content::registerContent(game);
    ok = game.loadSceneNow("Scene 01");
    if (!ok) return;
    if (where == 1) {
      ok = enterPlay();
      if (!ok) return;
      const Vec3 at(0, 0, -200);
      game.findPath("Player")->transform().setPosition(at);
      if (gang) startFight(at, gang);
    }
    for (int i = 0; i < 120; ++i) frame(b);  // the traffic spawns and rolls, the gang closes in
  }
  // As a player does: accepts the consent when it is asked, presses start, waits out the loading.
  bool enterPlay() {
    game.step(1.0f / 60.0f);
    if (GameObject* consent = game.find("Consent"))
      if (auto* form = consent->getComponent<ConsentForm>()) form->ConsentButton();
    auto* menu = game.findComponent<MainUIController>();
    if (!menu) return false;
    menu->Start_BTN();
    for (int i = 0; i < 80; ++i) game.step(1.0f / 60.0f);
    return game.findPath("Player") != nullptr;
  }
  void startFight(Vec3 at, int gang) {
    for (int i = 0; i < gang; ++i) {
      float a = static_cast<float>(i) / static_cast<float>(gang) * 2 * math::kPi;
      game.instantiate(content::kThugTemplate, at + Vec3(std::sin(a) * 5, 0, std::cos(a) * 5));
    }
    game.step(1.0f / 60.0f);
    for (GameObject* m : game.findAllWithTag("Enemy"))
      m->transform().parent()->gameObject().getComponent<HealthScript>()->health = 1e9f;
    game.findPath("Player")->getComponent<HealthScript>()->health = 1e9f;
    punch = ButtonManager::find(game)->Punch->getComponent<FightButton>();
  }
  void step() {
    if (punch && frames++ % 30 == 0) punch->Fightbtn();
    game.step(1.0f / 60.0f);
  }
  void frame(Bench& b) {
    step();
    b.renderer->render(game, b.w, b.h);
    b.window.swap();
  }
};

void BM_GameSceneFrame(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  GameView v(*b, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!v.ok) return state.SkipWithError("no Scene 01");
  Light* sun = v.game.findComponent<Light>();
  sun->shadows = state.range(2) != 0;
  timeFrames(state, *b->renderer, [&] { v.frame(*b); });
  state.counters["cars"] = static_cast<double>(v.game.findAllWithTag("Ped").size());
  state.counters["enemies"] = static_cast<double>(v.game.findAllWithTag("Enemy").size());
  state.counters["objects"] = static_cast<double>(v.game.objectCount());
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgNames({"street", "gang", "shadows"})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 6, 1})
    ->Args({1, 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The same avenue and fight as a headless frame: the world step alone (components, physics,
// animation, traffic, visibility), what the game costs before any drawing.
void BM_GameSceneStep(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  GameView v(*b, 1, 6);
  if (!v.ok) return state.SkipWithError("no Scene 01");
  for (auto _ : state) v.step();
  state.counters["cars"] = static_cast<double>(v.game.findAllWithTag("Ped").size());
  state.counters["enemies"] = static_cast<double>(v.game.findAllWithTag("Enemy").size());
}
BENCHMARK(BM_GameSceneStep)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// And its CPU side with the renderer's own preparation (culling, batching, instance data), without
// the GL driver.
void BM_GameSceneCpu(benchmark::State& state) {
  Bench* b = bench(state);
  if (!b) return;
  GameView v(*b, 1, 6);
  if (!v.ok) return state.SkipWithError("no Scene 01");
  for (auto _ : state) {
    v.step();
    b->renderer->prepare(v.game, b->w, b->h);
  }
}
BENCHMARK(BM_GameSceneCpu)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The statistics overlay in the window: its statistics step (the counts are the renderer's own
// here) and its GUI pass drawn into Dear ImGui's draw list, against an ImGui frame without it.
struct ImGuiFrame {
  ImGuiFrame(World& game, gl::TextureCache& textures, int w, int h) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    ImFont* font = gl::loadImGuiFont(32.0f);
    unsigned char* pixels = nullptr;
    int fw = 0, fh = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &fw, &fh);  // the atlas ImGui needs to start a frame
    game.service<Gui>()->setBackend(std::make_shared<gl::ImGuiGuiBackend>(game, textures, font));
  }
  ~ImGuiFrame() { ImGui::DestroyContext(); }
};

void overlayWindowFrames(benchmark::State& state, bool withOverlay) {
  Bench* b = bench(state);
  if (!b) return;
  GameView view(*b, 1, 0);  // the overlay rides on the hero's camera: in play
  if (!view.ok) return state.SkipWithError("Scene 01 did not go into play");
  World& game = view.game;
  ImGuiFrame imgui(game, b->renderer->textures(), b->w, b->h);
  for (int i = 0; i < 5; ++i) {
    game.step(1.0f / 60.0f);
    b->renderer->render(game, b->w, b->h);
  }
  Logo* logo = game.findComponent<Logo>();
  Gui& gui = *game.service<Gui>();
  if (!logo) return state.SkipWithError("no overlay in Scene 01");
  for (auto _ : state) {
    ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    if (withOverlay) {
      logo->update();
      gui.beginPass();
      logo->onGui();
      gui.endPass();
    }
    ImGui::Render();
  }
  state.counters["counted"] = FrameDrawCounts::of(game).source() == FrameDrawCounts::Source::Renderer ? 1 : 0;
}
void BM_ImGuiFrameWithOverlay(benchmark::State& state) { overlayWindowFrames(state, true); }
void BM_ImGuiFrameWithoutOverlay(benchmark::State& state) { overlayWindowFrames(state, false); }
BENCHMARK(BM_ImGuiFrameWithOverlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ImGuiFrameWithoutOverlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
