#include "content/content.h"

#include "content/assets/sounds.h"
#include "content/data_files.h"
#include "content/prefabs/cars.h"
#include "content/prefabs/city_textures.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/templates.h"
#include "content/ui/controls_ui.h"
#include "platform/ads/ads.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"

namespace vorn::content {

void registerContent(World& world) {
  registerSounds(world);
  registerEffects(world);
  registerHero(world);
  registerThug(world);
  registerCanvas(world);
  registerCars(world);
  registerCityTextures(world);
  for (const DataFile& f : dataFiles()) {
    auto file = SceneFile::parse(f.path, f.text);
    registerSceneFile(world, file);
    if (file->sceneName() != kSceneName) continue;
    // The power bar's refill offer waits for an interstitial, so the package must be running
    // before the scene's first frame.
    world.registerScene(kSceneName, [file](World& w) {
      Ads::get(w).initialise();
      buildSceneObjects(w, *file);
    });
  }
}

}  // namespace vorn::content
