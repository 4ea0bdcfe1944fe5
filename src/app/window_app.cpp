#include "app/window_app.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/app_events.h"
#include "app/code_pages.h"
#include "app/dump.h"
#include "app/phone_setup.h"
#include "app/screenshot.h"
#include "app/script.h"
#include "app/window_bench_scene.h"
#include "app/window_lifecycle.h"
#include "app/window_test_scene.h"
#include "app/start_scene.h"
#include "content/content.h"
#include "platform/ads/ads.h"
#include "platform/audio/sdl/sdl_mixer_backend.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/engine/app_lifecycle.h"
#include "platform/engine/engine.h"
#include "platform/haptics/sdl/sdl_haptics.h"
#include "platform/input/input.h"
#include "platform/input/sdl/sdl_input.h"
#include "platform/math/random.h"
#include "platform/render/developer_tools.h"
#include "platform/save/save_store.h"
#include "platform/ui/event_system.h"
#ifdef __ANDROID__
#include <jni.h>

#include "platform/android/java_bridge.h"
#endif

namespace vorn {

#ifdef __ANDROID__
namespace {
// The Java bridge needs the VM and the activity SDL's Android glue already holds.
void connectJavaBridge() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  JavaVM* vm = nullptr;
  if (!env || env->GetJavaVM(&vm) != JNI_OK) return;
  jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
  android::setJavaContext(vm, activity);
  if (activity) env->DeleteLocalRef(activity);  // the bridge keeps its own global reference
}
}  // namespace
#endif

bool WindowApp::start(std::string& error) {
  if (open(error)) return true;
  // Nothing may still be running on other threads when the app ends (the content's baked
  // assets wait for their own threads as the process ends).
  gl::GlRenderer::finishAhead();
  return false;
}

bool WindowApp::open(std::string& error) {
  screenshot_ = options_.mode == AppMode::Screenshot;
  // The music and the menus' pictures are made on other threads while the window opens.
  content::startBakingAssets();
  gl::GlRenderer::startAhead();
  WindowConfig config{options_.width, options_.height, !screenshot_, false, screenshot_};
  setPhoneHints();
  const std::filesystem::path saveDir =
      options_.saveDir.empty() ? phoneSaveDir() : std::filesystem::path(options_.saveDir);
  if (!window_.open(config, error)) return false;
  // Screenshots keep nothing: their pictures are the same from any start.
  renderer_ = gl::GlRenderer::create(window_.gles(), error, screenshot_ ? std::filesystem::path() : saveDir / "gl-programs");
  if (!renderer_) return false;

#ifdef __ANDROID__
  connectJavaBridge();
#endif
  gameRandom().setSeed(options_.seed);
  // Screenshots are reproducible pictures: fixed frame time, silent sound, no ads filling on
  // their own; the window build proper plays through the SDL mixer.
  EngineSettings settings = engineSettingsForRun(screenshot_);
  settings.saveDir = saveDir;
  settings.screenWidth = options_.width;
  settings.screenHeight = options_.height;
  installEngine(world_, settings);
  // Screenshots are pictures: nothing rumbles.
  if (!screenshot_) haptics::useSdlHaptics(world_);
  renderer_->shareResources(world_);
  imgui_.start(window_.window(), window_.context(), window_.gles(), world_);
  registerRenderTestScene(world_);
  registerRenderBenchScene(world_);
  if (!startScene(world_, options_.scene, error)) return false;
  // Start-up is over: the code only it ran (most of what the GL driver mapped as it loaded and
  // set itself up) need not stay resident; the first frame maps what drawing needs.
  releaseCodePages();
  return true;
}

// Sound stops while the game is in the background or held under a full-screen ad, as on a phone.
void WindowApp::syncAudioPause() {
  bool pause = paused_ || world_.holding();
  if (pause == audioPaused_) return;
  audioPaused_ = pause;
  if (auto* audio = world_.service<Audio>()) audio->setPaused("window", pause);
}

// In the background time stands still (the loop stops stepping the world) and sound stops;
// coming back goes on from there. What going away does to the game is the AppLifecycle's.
void WindowApp::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  syncAudioPause();
}

void WindowApp::handle(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    quit_ = true;
    return;
  }
  if (handleAppEvent(world_, e)) return setPaused(AppLifecycle::of(world_).inBackground());
  // A window losing focus or minimised is a phone's app in the background (screenshots go on).
  if (std::optional<bool> away = backgroundChange(e); away && !screenshot_) {
    AppLifecycle& life = AppLifecycle::of(world_);
    *away ? life.enterBackground() : life.enterForeground();
    setPaused(*away);
  }
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    if (e.key.keysym.sym == SDLK_F11) return window_.toggleFullscreen();
    if (e.key.keysym.sym == SDLK_F1) {
      DeveloperTools& tools = DeveloperTools::of(world_);
      tools.inspector = !tools.inspector;
      return;
    }
  }
  if (imgui_.handle(e, DeveloperTools::of(world_).inspector)) return;
  // While an ad covers the game, clicks and Back go to the ad alone.
  if (auto* ads = world_.service<Ads>(); ads && ads->covering()) {
    if (e.type == SDL_MOUSEBUTTONDOWN && width_ > 0 && height_ > 0)
      ads->click(static_cast<float>(e.button.x) / static_cast<float>(width_),
                 static_cast<float>(e.button.y) / static_cast<float>(height_));
    if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
      ads->pressClose();
    return;
  }
  if (Input* in = world_.service<Input>()) feedSdlEvent(*in, e);
}

bool WindowApp::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  return !quit_;
}

void WindowApp::frame(float realDt) {
  window_.size(width_, height_);
  Screen& screen = Screen::of(world_);
  screen.width = width_;
  screen.height = height_;
  if (Input* in = world_.service<Input>()) in->setScreenSize(width_, height_);
  imgui_.beginFrame(DeveloperTools::of(world_).inspector);
  world_.step(realDt);  // under a full-screen ad the ads' frame gate holds the game still
  syncAudioPause();
}

void WindowApp::draw(float frameMs) {
  renderer_->render(world_, width_, height_);
  if (const auto* calls = imgui_.keptGuiCalls()) renderer_->paintGui(world_, *calls);
  imgui_.endFrame(world_, renderer_->stats(), frameMs);
  renderer_->renderOverlay(world_, width_, height_);
  // The first frame had the driver compile most of the shader variants the game draws with; its
  // compiler's code need not stay resident either (a later variant maps what it runs again).
  if (!drawnOnce_) releaseCodePages();
  drawnOnce_ = true;
}

int WindowApp::runInteractive() {
  using Clock = std::chrono::steady_clock;
  // Without vsync the loop waits out the rest of each display refresh itself, rather than
  // spinning the CPU (and a phone's battery) on frames nobody sees.
  // --fps N: a fixed frame time (a test's run then does not jump ahead when a frame is slow),
  // and no faster than N frames a second, so the game never runs ahead of real time either.
  const double fixedDt = options_.fpsGiven ? 1.0 / options_.fps : 0.0;
  const auto minFrame =
      std::chrono::duration<double>(std::max(window_.vsync() ? 0.0 : 1.0 / window_.refreshRate(), fixedDt));
  auto last = Clock::now();
  int drawn = 0;
  while (pumpEvents()) {
    if (options_.frames && drawn >= *options_.frames) break;  // --frames N: a timed start-up
    if (paused_) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = Clock::now();  // no catch-up after the pause
      continue;
    }
    auto now = Clock::now();
    float dt = fixedDt > 0 ? static_cast<float>(fixedDt) : std::chrono::duration<float>(now - last).count();
    last = now;
    frame(dt);
    draw(dt * 1000.0f);
    window_.swap();
    // The sound device opens once the first picture is up (looking for one can take a tenth of a
    // second); what plays carries on through it from its start.
    if (++drawn == 1) {
      // Said at once (start-up timing reads it as it comes).
      Log::write("Window: first frame on screen");
      std::fflush(stdout);
      audio::useSdlMixer(world_);
    }
    auto spent = Clock::now() - now;
    if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
  }
  return writeExitDump();
}

// --dump FILE in the window: the state as the window closed, for tests that play the game from
// outside and check what it ended with.
int WindowApp::writeExitDump() {
  if (options_.dump.empty()) return kExitDone;
  std::string error;
  if (!writeDump(world_, options_.dump, error)) {
    std::fprintf(stderr, "vorn: the game closed, but %s\n", error.c_str());
    return kExitOutputNotWritten;
  }
  return kExitDone;
}

int WindowApp::runScreenshot() {
  const float dt = 1.0f / static_cast<float>(options_.fps > 0 ? options_.fps : 60);
  auto advance = [&](int n) {
    for (int i = 0; i < n && pumpEvents(); ++i) {
      frame(dt);
      draw(dt * 1000.0f);
      window_.swap();
    }
  };
  ScriptContext ctx{world_};
  ctx.fps = options_.fps;
  ctx.screenSize = Vec2(options_.width, options_.height);
  ctx.dumpDefault = options_.dump;
  ctx.advance = advance;
  if (!options_.script.empty()) {
    ScriptResult r = runScriptFile(ctx, options_.script);
    if (!r.ok) {
      std::fprintf(stderr, "vorn: script %s: %s\n", options_.script.c_str(), r.message.c_str());
      return kExitScriptFailed;
    }
  }
  // Two frames at least: Dear ImGui lays windows out on the first and shows them on the next.
  // The last one is read back before it is swapped away.
  advance(std::max(options_.frames.value_or(2), 1) - 1);
  frame(dt);
  draw(dt * 1000.0f);
  std::vector<unsigned char> px = gl::GlRenderer::readPixels(width_, height_);
  std::string error;
  if (!writePng(options_.screenshot, px, width_, height_, error)) {
    std::fprintf(stderr, "vorn: the run finished, but %s\n", error.c_str());
    return kExitOutputNotWritten;
  }
  return kExitDone;
}

}  // namespace vorn
