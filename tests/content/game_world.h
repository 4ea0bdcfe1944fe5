// A world set up as the game's own (every engine module) with the game's content registered,
// for the game's tests and benchmarks.
#pragma once
#include <filesystem>
#include <string>

#include "content/content.h"
#include "game/menus/consent_form.h"
#include "game/menus/main_ui_controller.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"
#include "platform/engine/engine.h"
#include "platform/math/random.h"

namespace vorn::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class GameWorld {
 public:
  explicit GameWorld(bool withContent = true, int width = 1280, int height = 720)
      : GameWorld(withContent,
                  std::filesystem::temp_directory_path() / ("vorn-game-test-" + std::to_string(::getpid())), width,
                  height) {
    ownsSaveDir_ = true;
  }
  // A run of the game on a screen of `width` x `height` pixels whose saves live in `saveDir`,
  // which outlives it: the next GameWorld on the same folder is the game started again.
  GameWorld(bool withContent, std::filesystem::path saveDir, int width = 1280, int height = 720)
      : saveDir_(std::move(saveDir)) {
    Log::setEcho(false);
    Log::clear();
    gameRandom().setSeed(1);
    EngineSettings settings = engineSettingsForRun(true);
    settings.saveDir = saveDir_;
    settings.screenWidth = width;
    settings.screenHeight = height;
    installEngine(world, settings);
    if (withContent) content::registerContent(world);
  }
  ~GameWorld() {
    std::error_code ec;
    if (ownsSaveDir_) std::filesystem::remove_all(saveDir_, ec);
  }

  bool loadScene() { return world.loadSceneNow(content::kSceneName); }
  // "Scene 01" opens on its main menu (and, on a first launch, the consent panel over it), with
  // the hero and the game objects switched off. This goes on as a player would: accepts the
  // consent if it is asked, presses the menu's start button and waits out the loading screen,
  // which switches the game on. False when the scene has no menu to start from.
  bool enterPlay() {
    frames(1);
    if (GameObject* consent = world.find("Consent"))
      if (auto* form = consent->getComponent<ConsentForm>()) form->ConsentButton();
    auto* menu = world.findComponent<MainUIController>();
    if (!menu) return false;
    menu->Start_BTN();
    seconds(1.3f);
    return true;
  }
  // Both: the scene loaded and in play.
  bool loadSceneAndPlay() { return loadScene() && enterPlay(); }
  // From now on "Scene 01" is the scene file at `path` (relative to the source tree), as
  // `vorn --scene FILE` makes it: loadScene and every restart build it.
  void useSceneFile(const std::string& path) {
    content::registerDataFile(world, SceneFile::read(std::string(VORN_SOURCE_DIR) + "/" + path));
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.999f)); }
  GameObject& find(std::string_view path) {
    GameObject* o = world.findPath(path);
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }

  World world;

 private:
  std::filesystem::path saveDir_;
  bool ownsSaveDir_ = false;
};

}  // namespace vorn::testing
