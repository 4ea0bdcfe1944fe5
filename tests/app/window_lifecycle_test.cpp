// The window app going to the background and back: which SDL events do it, and that going
// leaves nothing held and nothing of the save store outside its file.
#ifdef VORN_HAS_SDL_INPUT
#include "app/window_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/core.h"
#include "platform/engine/app_lifecycle.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

SDL_Event appEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(WindowLifecycle, AppAndWindowEventsSendTheGameAwayAndBack) {
  struct Case {
    const char* what;
    SDL_Event event;
    std::optional<bool> background;
  } cases[] = {
      {"the phone's home button", appEvent(SDL_APP_WILLENTERBACKGROUND), true},
      {"gone to the background", appEvent(SDL_APP_DIDENTERBACKGROUND), true},
      {"back in front", appEvent(SDL_APP_DIDENTERFOREGROUND), false},
      {"about to come back", appEvent(SDL_APP_WILLENTERFOREGROUND), std::nullopt},
      {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
      {"focus back", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), false},
      {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), std::nullopt},
      {"a key", appEvent(SDL_KEYDOWN), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(backgroundChange(c.event), c.background) << c.what;
}

TEST(WindowLifecycle, GoingToTheBackgroundLetsGoOfInputAndWritesTheSavesOut) {
  Log::setEcho(false);
  fs::path dir = fs::temp_directory_path() / ("vorn_lifecycle_" + std::to_string(::getpid()));
  {
    World world;
    EngineSettings settings = engineSettingsForRun(true);
    settings.saveDir = dir;
    installEngine(world, settings);
    Input& in = *world.service<Input>();
    in.injectKey("W", true);
    world.step(1.0f / 60.0f);
    ASSERT_TRUE(SaveStore::get(world).saveText("money", "42"));
    AppLifecycle& life = AppLifecycle::of(world);
    life.enterBackground();
    EXPECT_EQ(fs::file_size(dir / (std::string(SaveStore::kFileName) + "-wal")), 0u);
    // Back in front: the key let go while away reads as lifted once frames run again.
    life.enterForeground();
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(in.key("w"));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
#endif
