/*
 * Keeps itself registered with the Physics service while enabled; the service calls apply() in
 * each step, before the simulation advances, to push the object's Rigidbody.
 */
#include "platform/physics/constant_force.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ConstantForce);

void ConstantForce::onEnable() {
  if (auto* p = world().service<Physics>()) p->add(*this);
}

void ConstantForce::onDisable() {
  if (auto* p = world().service<Physics>()) p->remove(*this);
}

void ConstantForce::apply() {
  Rigidbody* rb = gameObject().getComponent<Rigidbody>();
  // Looked up on every call, so a body added, removed or disabled later needs no new registration.
  if (!rb || !rb->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  rb->addForce(force);
  rb->addRelativeForce(relativeForce);
  rb->addTorque(torque);
  // The object's world rotation turns the local torque into a world-space one.
  rb->addTorque(transform().rotation() * relativeTorque);
}

void ConstantForce::reflect(Reflector& r) {
  r.field("force", force);
  r.field("relativeForce", relativeForce);
  r.field("torque", torque);
  r.field("relativeTorque", relativeTorque);
}

}  // namespace vorn
