/*
 * Works out which part of a rect an image covers and which part of its sprite belongs there.
 * Filled images are cropped along one axis; Sliced ones are cut into a three by three grid.
 * Results are computed from the current fields on each call, never stored.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Image);

namespace {
constexpr const char* kTypeNames[] = {"Simple", "Filled", "Sliced"};
constexpr const char* kFillNames[] = {"Horizontal", "Vertical"};
}  // namespace

float Image::fill() const { return math::clamp01(fillAmount); }

Rect Image::visibleRect(const Rect& full) const {
  if (type != ImageType::Filled) return full;
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  Rect r = full;
  r.size[axis] = full.size[axis] * fill();
  // Keeps the max edge fixed: 200 wide at fill 0.25 gives size 50, starting 150 in.
  if (fillOrigin == 1) r.min[axis] = full.min[axis] + full.size[axis] - r.size[axis];
  return r;
}

void Image::visibleUv(Vec2& uvMin, Vec2& uvMax) const {
  // Cropping the unit square by the same rule makes the texture match the visible rect.
  Rect uv = visibleRect(Rect{{0, 0}, {1, 1}});
  uvMin = uv.min;
  uvMax = uv.max();
}

Image::Pieces Image::slices(const Rect& full, float scale) const {
  const float border = std::clamp(sliceBorder, 0.0f, 0.5f);
  float corner = std::max(0.0f, cornerSize * scale);
  // Opposite corners may meet but not cross: in a 40x100 rect, 24 becomes 20.
  corner = std::min({corner, full.size.x * 0.5f, full.size.y * 0.5f});
  // Edges of the three columns and rows, on screen and on the sprite.
  const float xs[4] = {full.min.x, full.min.x + corner, full.max().x - corner, full.max().x};
  const float ys[4] = {full.min.y, full.min.y + corner, full.max().y - corner, full.max().y};
  const float uvs[4] = {0, border, 1 - border, 1};
  Pieces out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect r{{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}};
      // Such a rect has no middle column, so six pieces remain, and an index does not give the
      // grid position.
      if (r.size.x <= 0 || r.size.y <= 0) continue;
      out.at[out.count++] = {r, {uvs[col], uvs[row]}, {uvs[col + 1], uvs[row + 1]}};
    }
  return out;
}

void Image::reflect(Reflector& r) {
  r.field("color", color);
  r.field("sprite", sprite);
  r.enumField("type", type, kTypeNames);
  r.enumField("fillMethod", fillMethod, kFillNames);
  r.field("fillOrigin", fillOrigin);
  r.field("fillAmount", fillAmount);
  r.field("raycastTarget", raycastTarget);
  r.field("sliceBorder", sliceBorder);
  r.field("cornerSize", cornerSize);
}

}  // namespace vorn
