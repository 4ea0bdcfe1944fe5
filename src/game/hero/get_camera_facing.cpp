/*
 * Finds the camera controller among the object and its children once, in start, and logs its
 * facing direction from then on; while none is found, update writes nothing.
 */
#include "game/hero/get_camera_facing.h"

#include "platform/core/type_registry.h"
#include "platform/math/format.h"
#include "platform/movement/third_person_camera_controller.h"

namespace vorn {

VORN_REGISTER_COMPONENT(GetCameraFacing);

void GetCameraFacing::start() { thc = gameObject().getComponentInChildren<ThirdPersonCameraController>(); }

void GetCameraFacing::update() {
  ThirdPersonCameraController* c = thc.get();
  if (!c) return;
  Vec3 f = c->facingDirection();
  logLine("Camera facing: ", fmt::vector3(f.x, f.y, f.z));
}

void GetCameraFacing::reflect(Reflector& r) { r.field("thc", thc); }

}  // namespace vorn
