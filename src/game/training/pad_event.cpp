/*
 * Turns a matching trigger contact into a call of a named operation on the target's component, and
 * counts the calls that ran.
 */
#include "game/training/pad_event.h"

#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PadEvent);

void PadEvent::onTriggerEnter(Collider& other) {
  const Rigidbody* body = other.attachedRigidbody();
  // The tag may sit on the collider's own object or on that of its rigidbody, so an untagged child
  // collider of a tagged body still matches.
  const bool match = other.gameObject().compareTag(tag) || (body && body->gameObject().compareTag(tag));
  if (!match) return;
  GameObject* t = target.get();
  Component* c = t ? t->getComponent(component) : nullptr;
  if (!c || !callOperation(*c, operation).ran()) {
    // Logged under a key made from the pad's path, so repeated failures do not fill the log.
    Log::once("pad:" + gameObject().path(), "PadEvent on '" + gameObject().path() + "': no operation " + component +
                                                "." + operation + " on its target");
    return;
  }
  ++presses;
}

void PadEvent::reflect(Reflector& r) {
  r.field("tag", tag);
  r.field("target", target);
  r.field("component", component);
  r.field("operation", operation);
  r.field("presses", presses);
}

}  // namespace vorn
