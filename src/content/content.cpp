/*
 * Fills a world in one fixed pass: assets and effects made by code first, then the character,
 * training, menu and traffic templates, and the embedded scene files last. The background bakes
 * take no world, so they can be started before one exists.
 */
#include "content/content.h"

#include "content/assets/baked.h"
#include "content/assets/icons.h"
#include "content/assets/logo_textures.h"
#include "content/assets/music.h"
#include "content/assets/skins.h"
#include "content/assets/sounds.h"
#include "content/assets/textures.h"
#include "content/data_files.h"
#include "content/prefabs/cars.h"
#include "content/prefabs/city_textures.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/templates.h"
#include "content/prefabs/training_templates.h"
#include "content/ui/controls_ui.h"
#include "content/ui/menus_ui.h"
#include "content/ui/training_ui.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"

namespace vorn::content {

void registerContent(World& world) {
  registerSounds(world);
  registerMusic(world);
  registerTextures(world);
  registerLogoTextures(world);
  registerIcons(world);
  registerPortraits(world);
  registerEffects(world);
  registerHero(world);
  registerThug(world);
  registerCanvas(world);
  registerTrainingTemplates(world);
  registerTrainingUi(world);
  registerMenus(world);
  registerCars(world);
  registerCityTextures(world);
  // One file at a time is parsed and registered. A malformed one throws out of the loop, so the
  // files after it are skipped while everything registered before it stays on the world.
  for (const DataFile& f : dataFiles()) registerDataFile(world, SceneFile::parse(f.path, f.text));
}

void startBakingAssets() {
  bakeMusicInBackground();
  bakeSoundsInBackground();
  bakePortraitsInBackground();
  bakeIconsInBackground();
}


void registerDataFile(World& world, std::shared_ptr<const SceneFile> file) { registerSceneFile(world, file); }

}  // namespace vorn::content
