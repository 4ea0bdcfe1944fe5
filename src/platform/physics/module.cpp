/*
 * Gives a world its Physics service and ties that service to the fixed step, to the particle pass
 * of each frame and to a section of the world's dump.
 */
#include "platform/physics/module.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace vorn::physics {

void install(World& world) {
  // Without this, a second call would register the stages again and each step would run twice.
  if (world.service<Physics>()) return;
  world.addService(std::make_shared<Physics>(world));
  world.onStage(Stage::PhysicsStep, 0, [](World& w) { w.service<Physics>()->step(w.time().fixedDeltaTime); });
  world.onStage(Stage::AfterLateUpdate, 0,
                [](World& w) { w.service<Physics>()->advanceParticles(w.time().deltaTime); });
  world.addDumpSection("physics", [&world](nlohmann::json& out) {
    Physics& p = *world.service<Physics>();
    Vec3 g = p.gravity();
    out = {
        {"steps", p.stepCount()}, {"gravity", {g.x, g.y, g.z}}, {"queriesHitTriggers", p.queriesHitTriggers}};
  });
}

}  // namespace vorn::physics
