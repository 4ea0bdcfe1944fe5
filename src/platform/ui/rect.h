// An axis-aligned rectangle: a corner and a size (screen pixels, y up, unless said otherwise).
#pragma once
#include "platform/math/math.h"

namespace vorn {

struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Half-open on the far edges, so that two touching rects never both hold a point.
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
  bool operator==(const Rect&) const = default;
  // The same rect with y measured from the top of a screen `height` tall.
  Rect flippedY(float height) const { return {{min.x, height - min.y - size.y}, size}; }
};

}  // namespace vorn
