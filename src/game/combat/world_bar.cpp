#include "game/combat/world_bar.h"

#include <algorithm>

#include "platform/ui/slider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WorldBar);

void WorldBar::lateUpdate() {
  auto* slider = gameObject().getComponent<Slider>();
  GameObject* f = fill.get();
  if (!slider || !f) return;
  float v = slider->normalizedValue();
  if (v == shown_) return;
  shown_ = v;
  // An empty bar belongs to a body that is down for good: it goes with it rather than hang in the air.
  Transform& self = transform();
  for (size_t i = 0; i < self.childCount(); ++i) self.child(i).gameObject().setActive(v > 0.0f);
  Transform& t = f->transform();
  Vec3 s = t.localScale();
  // Keep a sliver so an empty bar still reads as a bar.
  s.x = std::max(v, 0.001f) * width;
  t.setLocalScale(s);
  Vec3 p = t.localPosition();
  p.x = -0.5f * width * (1.0f - v);
  t.setLocalPosition(p);
}

void WorldBar::reflect(Reflector& r) {
  r.field("fill", fill);
  r.field("width", width);
}

}  // namespace vorn
