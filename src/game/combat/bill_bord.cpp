#include "game/combat/bill_bord.h"

#include <cstring>

#include "platform/ui/slider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(BillBord);

void BillBord::start() {
  cam = world().findWithTag("MainCamera");
  slider = gameObject().getComponentInChildren<Slider>(true);
}

void BillBord::lateUpdate() {
  GameObject* c = cam.get();
  if (!c) return;
  Transform& t = transform();
  // Transform::lookAt toward a point one step along the camera's view, the way worked out as it
  // does it (to the bit). A still camera and a still bar give the same way frame after frame, so
  // the turn is made again only when its bits change.
  const Vec3 p = t.position();
  const Vec3 way = (p + c->transform().forward()) - p;
  if (glm::dot(way, way) < 1e-12f) return;
  if (!aimed_ || std::memcmp(&way, &aimedAlong_, sizeof way) != 0) {
    aimedAlong_ = way;
    aim_ = math::lookRotation(way, math::kUp);
    aimed_ = true;
  }
  t.setRotation(aim_);
}

void BillBord::setValue(float v) {
  if (Slider* s = slider.get()) s->setValue(v);
}

void BillBord::reflect(Reflector& r) {
  r.field("cam", cam);
  r.field("slider", slider);
}

}  // namespace vorn
