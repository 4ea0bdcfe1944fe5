// A world with every engine module the fight uses and the game's content registered, for the
// game's tests and benchmark.
#pragma once
#include <filesystem>
#include <string>

#include "platform/ads/module.h"
#include "platform/animation/module.h"
#include "platform/audio/module.h"
#include "platform/core/core.h"
#include "platform/math/random.h"
#include "platform/movement/module.h"
#include "platform/physics/module.h"
#include "platform/render/module.h"
#include "platform/save/module.h"
#include "platform/ui/module.h"
#include "scene/content.h"

namespace vorn::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class GameWorld {
 public:
  explicit GameWorld(bool withContent = true) {
    Log::setEcho(false);
    Log::clear();
    // A fixed seed, set before the modules and content are installed, makes random draws repeat
    // from run to run.
    gameRandom().setSeed(1);
    animation::install(world);
    audio::install(world);
    physics::install(world);
    ui::install(world);
    render::install(world);
    movement::install(world);
    // The process id keeps test processes running side by side out of each other's saves. Worlds
    // within one process share the directory, so keep only one alive at a time.
    saveDir_ = std::filesystem::temp_directory_path() / ("vorn-game-test-" + std::to_string(::getpid()));
    save::install(world, saveDir_);
    AdsSettings ads;
    ads.house.interstitialFill = ads.house.rewardedFill = false;
    ads::install(world, ads);
    if (withContent) content::registerContent(world);
  }
  ~GameWorld() {
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }

  bool loadScene() { return world.loadSceneNow(content::kSceneName); }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. Adding 0.999 rather than 1 keeps
  // an exact 30 from becoming 31.
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.999f)); }
  GameObject& find(std::string_view path) {
    GameObject* o = world.findPath(path);
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }

  World world;

 private:
  std::filesystem::path saveDir_;
};

}  // namespace vorn::testing
