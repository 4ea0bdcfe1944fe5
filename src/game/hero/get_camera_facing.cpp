#include "game/hero/get_camera_facing.h"

#include "platform/core/type_registry.h"
#include "platform/math/format.h"
#include "platform/movement/third_person_camera_controller.h"

namespace vorn {

VORN_REGISTER_COMPONENT(GetCameraFacing);

void GetCameraFacing::start() { thc = gameObject().getComponentInChildren<ThirdPersonCameraController>(); }

void GetCameraFacing::update() {
  if (ThirdPersonCameraController* c = thc.get()) logLine("Camera facing: ", fmt::vector(c->facingDirection()));
}

void GetCameraFacing::reflect(Reflector& r) { r.field("thc", thc); }

}  // namespace vorn
