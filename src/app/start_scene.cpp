/*
 * Turns the scene argument into a loaded scene: the game's content is registered first, then a
 * .json argument is read and replaced by the scene name it holds, and that name is loaded. A
 * DataError thrown on the way becomes the error text.
 */
#include "app/start_scene.h"

#include "content/content.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"

namespace vorn {

bool startScene(World& world, const std::string& scene, std::string& error) {
  try {
    content::registerContent(world);
    std::string name = scene;
    if (scene.ends_with(".json")) {
      auto file = SceneFile::read(scene);
      if (file->sceneName().empty()) {
        error = scene + ": the file names no \"scene\" to run";
        return false;
      }
      content::registerDataFile(world, file);
      name = file->sceneName();
    }
    if (!world.loadSceneNow(name)) {
      error = "no scene '" + name + "'";
      return false;
    }
  } catch (const DataError& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace vorn
