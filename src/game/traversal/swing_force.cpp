/*
 * Adds its own constant force to the object at start and resets that force from the body's
 * velocity in physics steps where the speed lies in a band.
 */
#include "game/traversal/swing_force.h"

#include "platform/core/type_registry.h"
#include "platform/math/format.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigidbody.h"

namespace vorn {

VORN_REGISTER_COMPONENT(swingForce);

void swingForce::start() {
  rb = gameObject().getComponent<Rigidbody>();
  Fjoint = &gameObject().addComponent<ConstantForce>();
}

void swingForce::fixedUpdate() {
  Rigidbody* body = rb.get();
  ConstantForce* force = Fjoint.get();
  if (!body || !force) return;
  // A velocity of (1, 0, 3) sets the force to (1.5, 0, 4.5). The local-space copy in thrust is
  // logged but takes no part in choosing the band.
  Vec3 v = body->velocity();
  thrust = transform().inverseTransformDirection(v);
  Log::write(fmt::vector3(thrust.x, thrust.y, thrust.z));
  // The web shooter's bands, read on the world z axis; outside them the last force stays.
  if (v.z > -5 && v.z < -2) {
    Log::write("Thurust B");
    force->force = v * kThrustShare;
  } else if (v.z > 2 && v.z < 5) {
    Log::write("Thurust F");
    force->force = v * kThrustShare;
  }
}

void swingForce::reflect(Reflector& r) {
  r.field("Fjoint", Fjoint);
  r.field("thrust", thrust);
  r.field("rb", rb);
}

}  // namespace vorn
