#include "content/content.h"

#include "content/assets/logo_textures.h"
#include "content/assets/sounds.h"
#include "content/assets/textures.h"
#include "content/data_files.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/templates.h"
#include "content/prefabs/training_templates.h"
#include "content/ui/controls_ui.h"
#include "content/ui/training_ui.h"
#include "platform/ads/ads.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"

namespace vorn::content {

void registerContent(World& world) {
  registerSounds(world);
  registerTextures(world);
  registerLogoTextures(world);
  registerEffects(world);
  registerHero(world);
  registerThug(world);
  registerCanvas(world);
  registerTrainingTemplates(world);
  registerTrainingUi(world);
  for (const DataFile& f : dataFiles()) registerDataFile(world, SceneFile::parse(f.path, f.text));
}

void registerDataFile(World& world, std::shared_ptr<const SceneFile> file) {
  registerSceneFile(world, file);
  if (file->sceneName() != kSceneName) return;
  // The power bar's refill offer waits for an interstitial, so the package must be running
  // before the scene's first frame.
  world.registerScene(kSceneName, [file](World& w) {
    Ads::get(w).initialise();
    buildSceneObjects(w, *file);
  });
}

}  // namespace vorn::content
