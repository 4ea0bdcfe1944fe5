/*
 * Registers a builder for a small scene: a wide, flat ground and a tagged player one unit above
 * the origin.
 */
#include "app/placeholder_scene.h"

#include "platform/core/core.h"

namespace vorn {

void registerPlaceholderScene(World& world) {
  world.registerScene("Scene 01", [](World& w) {
    GameObject& ground = w.createObject("Ground");
    ground.transform().setLocalScale(Vec3(100, 1, 100));
    GameObject& hero = w.createObject("Player");
    hero.setTag("Player");
    hero.transform().setPosition(Vec3(0, 1, 0));
  });
}

}  // namespace vorn
