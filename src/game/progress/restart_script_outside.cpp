/*
 * Reloads the game scene when an entering collider's own object has the "Player" tag; other
 * colliders have no effect.
 */
#include "game/progress/restart_script_outside.h"

#include "platform/physics/collider.h"
#include "game/shared/scenes.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(RestartScriptOutside);

void RestartScriptOutside::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Player")) world().loadScene(kGameScene);
}

}  // namespace vorn
