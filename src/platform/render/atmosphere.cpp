/*
 * Copies the component's ambient and fog values into the world's shared RenderSettings. The copy
 * is one-way, so fields changed later, through reflection too, take effect only when apply runs
 * again.
 */
#include "platform/render/atmosphere.h"

#include "platform/core/type_registry.h"
#include "platform/render/light.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Atmosphere);

void Atmosphere::apply() {
  RenderSettings& s = RenderSettings::of(world());
  s.ambient = ambient;
  s.fog = fog;
  s.fogColor = fogColor;
  s.fogStart = fogStart;
  s.fogEnd = fogEnd;
}

void Atmosphere::reflect(Reflector& r) {
  r.field("ambient", ambient);
  r.field("fog", fog);
  r.field("fogColor", fogColor);
  r.field("fogStart", fogStart);
  r.field("fogEnd", fogEnd);
  r.op("apply", [this] { apply(); });
}

}  // namespace vorn
