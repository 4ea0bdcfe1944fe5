/*
 * Searches around the hand on each update and takes the first capsule body it meets. The capsule
 * is stored in InnerAnimationControl, whose relieve_enenmy later uses it to let the enemy go.
 */
#include "game/combat/check_grabber.h"

#include "game/combat/inner_animation_control.h"
#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CheckGrabber);

void CheckGrabber::update() {
  Physics* physics = world().service<Physics>();
  if (!physics || physics->overlapSphere(transform().position(), kReach, found_, collisionLayerMask) == 0) return;
  // The move handles bodies with capsules; the first such one is caught.
  CapsuleCollider* caught = nullptr;
  for (Collider* c : found_)
    if ((caught = dynamic_cast<CapsuleCollider*>(c))) break;
  if (!caught) return;
  auto* inner = gameObject().getComponentInParent<InnerAnimationControl>();
  if (inner) {
    inner->enemyCollider = caught;
    // Closes the grab as soon as something is caught, without waiting for off_grabber's timer.
    if (GameObject* hand = inner->handGrabber.get()) hand->setActive(false);
  }
  GameObject& enemy = caught->gameObject();
  // The enemy hangs from this object's parent, not from this object, so switching the grabber off
  // does not hide the enemy with it.
  if (Transform* hand = transform().parent()) enemy.transform().setParent(hand, true);
  if (auto* a = enemy.getComponentInChildren<Animator>()) a->play("Hanging Idle");
}

void CheckGrabber::reflect(Reflector& r) { r.field("collisionLayerMask", collisionLayerMask); }

}  // namespace vorn
