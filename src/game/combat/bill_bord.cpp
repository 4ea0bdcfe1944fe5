/*
 * Turns the bar in lateUpdate, after the frame's ordinary updates, and passes values on to the
 * slider below it.
 */
#include "game/combat/bill_bord.h"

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
  // Looks along the camera's forward instead of at the camera, so bars across the screen stay
  // parallel.
  t.lookAt(t.position() + c->transform().forward(), math::kUp);
}

void BillBord::setValue(float v) {
  if (Slider* s = slider.get()) s->setValue(v);
}

void BillBord::reflect(Reflector& r) {
  r.field("cam", cam);
  r.field("slider", slider);
}

}  // namespace vorn
