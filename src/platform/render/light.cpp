/*
 * Takes the light's direction from its object's transform, so turning the object turns the light,
 * and lists its settings for reflection.
 */
#include "platform/render/light.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Light);

Vec3 Light::direction() const { return transform().forward(); }

void Light::reflect(Reflector& r) {
  r.field("color", color);
  r.field("intensity", intensity);
  r.field("shadows", shadows);
  r.field("shadowStrength", shadowStrength);
  r.field("shadowDistance", shadowDistance);
}

}  // namespace vorn
