#include "game/hero/camera_follow.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  // After every frame's moves, so it sees the target where the frame left it.
  Vec3 aim = t->transform().position();
  Vec3 goal = aim + offset;
  Vec3 p = math::smoothDamp(transform().position(), goal, velocity, smoothSpeed, time().deltaTime);
  transform().setPosition(p);
  transform().lookAt(aim, math::kUp);
}

void CameraFollow::reflect(Reflector& r) {
  r.field("target", target);
  r.field("smoothSpeed", smoothSpeed);
  r.field("offset", offset);
  r.field("velocity", velocity);
}

}  // namespace vorn
