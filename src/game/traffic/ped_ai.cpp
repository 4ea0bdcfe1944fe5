/*
 * Drives a car straight ahead on each physics step and uses contacts with markers to choose its
 * next heading. On contact the car leaves the old marker's ped_clone, joins the new one's and
 * becomes its child, so list and hierarchy stay in step for WaveSystem, which destroys the cars in
 * its list.
 */
#include "game/traffic/ped_ai.h"

#include <algorithm>

#include "game/traffic/wave_system.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PedAI);

void PedAI::fixedUpdate() {
  Transform& t = transform();
  t.setPosition(t.position() + t.forward() * (kSpeed * time().fixedDeltaTime));
}

void PedAI::onTriggerEnter(Collider& other) {
  GameObject& marker = other.gameObject();
  if (!marker.compareTag("WayPoint")) return;
  auto* reached = marker.getComponent<WaveSystem>();
  if (reached) Target_Waypoint = reached->Next_WayPoint;
  ObjectRef self = gameObject().ref();
  // The old owner is found through the parent, so this has to run before setParent() below
  // replaces it.
  if (Transform* parent = transform().parent())
    if (auto* owner = parent->gameObject().getComponent<WaveSystem>()) {
      auto& list = owner->ped_clone;
      if (auto it = std::find(list.begin(), list.end(), self); it != list.end()) list.erase(it);
    }
  if (reached) reached->ped_clone.push_back(self);
  transform().setParent(&marker.transform(), true);
  // At 2 units a second the car rolls about 0.4 units past the contact before it turns.
  invoke("lookAtTarget", kTurnDelay);
}

void PedAI::lookAtTarget() {
  GameObject* target = Target_Waypoint.get();
  if (!target) return;
  Transform& t = transform();
  Vec3 to = target->transform().position() - t.position();
  to.y = 0;  // the turn about the vertical axis alone: no pitch, no roll
  // A target straight above or below leaves no horizontal direction, and normalizing a zero vector
  // would give an invalid rotation.
  if (glm::length(to) < 1e-5f) return;
  t.setRotation(math::lookRotation(glm::normalize(to)));
}

void PedAI::reflect(Reflector& r) {
  r.field("Target_Waypoint", Target_Waypoint);
  r.op("lookAtTarget", [this] { lookAtTarget(); });
}

}  // namespace vorn
