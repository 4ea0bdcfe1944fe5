#include "platform/ui/image.h"

#include "platform/math/math.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Image);

namespace {
constexpr const char* kTypeNames[] = {"Simple", "Filled"};
constexpr const char* kFillNames[] = {"Horizontal", "Vertical"};
}  // namespace

float Image::fill() const { return math::clamp01(fillAmount); }

Rect Image::visibleRect(const Rect& full) const {
  if (type != ImageType::Filled) return full;
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  Rect r = full;
  r.size[axis] = full.size[axis] * fill();
  if (fillOrigin == 1) r.min[axis] = full.min[axis] + full.size[axis] - r.size[axis];
  return r;
}

void Image::visibleUv(Vec2& uvMin, Vec2& uvMax) const {
  Rect uv = visibleRect(Rect{{0, 0}, {1, 1}});
  uvMin = uv.min;
  uvMax = uv.max();
}

void Image::reflect(Reflector& r) {
  r.field("color", color);
  r.field("sprite", sprite);
  r.enumField("type", type, kTypeNames);
  r.enumField("fillMethod", fillMethod, kFillNames);
  r.field("fillOrigin", fillOrigin);
  r.field("fillAmount", fillAmount);
  r.field("raycastTarget", raycastTarget);
}

}  // namespace vorn
