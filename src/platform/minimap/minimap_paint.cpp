#include "platform/minimap/minimap_paint.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// Clamping first keeps the rounded result within 0..255; 0.5 gives 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Sets `count` pixels from `p` on to `pixel`: one pixel, then what is done doubled, so a few wide
// copies instead of one a byte (the map is repainted in every frame the hero moves).
void fillPixels(uint8_t* p, size_t count, const uint8_t (&pixel)[4]) {
  if (count == 0) return;
  const size_t bytes = count * 4;
  std::copy(pixel, pixel + 4, p);
  for (size_t done = 4; done < bytes; done *= 2) std::copy_n(p, std::min(done, bytes - done), p + done);
}

// Blends `c` over the pixels [x0, x1] of one row.
void fillSpan(uint8_t* row, int x0, int x1, const Color& c) {
  const uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), a = byte(c.a);
  if (a == 255) {
    const uint8_t pixel[4] = {r, g, b, 255};
    return fillPixels(row + static_cast<ptrdiff_t>(x0) * 4, static_cast<size_t>(x1 - x0 + 1), pixel);
  }
  for (int x = x0; x <= x1; ++x) {
    uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
    const float k = c.a;
    p[0] = byte(c.r * k + static_cast<float>(p[0]) / 255.0f * (1 - k));
    p[1] = byte(c.g * k + static_cast<float>(p[1]) / 255.0f * (1 - k));
    p[2] = byte(c.b * k + static_cast<float>(p[2]) / 255.0f * (1 - k));
    p[3] = byte(k + static_cast<float>(p[3]) / 255.0f * (1 - k));
  }
}

// Fills the convex quad `q` (pixel coordinates, any winding): every pixel whose centre is inside.
void fillQuad(const Vec2 (&q)[4], const Color& c, int side, uint8_t* rgba) {
  float lo = q[0].y, hi = q[0].y;
  for (const Vec2& p : q) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  // Row y has its centre at y + 0.5, so lo = 2.3 gives ceil(1.8) = 2, the first row whose centre
  // (2.5) is past lo.
  const int y0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
  const int y1 = std::min(side - 1, static_cast<int>(std::floor(hi - 0.5f)));
  for (int y = y0; y <= y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (int e = 0; e < 4; ++e) {
      const Vec2& a = q[e];
      const Vec2& b = q[(e + 1) % 4];
      // A level edge gives the same answer for both ends and is skipped, so the division below
      // never has a zero divisor.
      if ((cy < a.y) == (cy < b.y)) continue;  // the edge does not cross this row
      float x = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
      left = std::min(left, x), right = std::max(right, x);
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    const int x1 = std::min(side - 1, static_cast<int>(std::floor(right - 0.5f)));
    if (x0 <= x1) fillSpan(rgba + static_cast<ptrdiff_t>(y) * side * 4, x0, x1, c);
  }
}

}  // namespace

void paintMinimap(const MinimapView& view, const Color& background, std::span<const MinimapRect> rects, int side,
                  std::vector<uint8_t>& rgba) {
  side = std::max(1, side);
  rgba.resize(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
  const uint8_t bg[4] = {byte(background.r), byte(background.g), byte(background.b), byte(background.a)};
  fillPixels(rgba.data(), rgba.size() / 4, bg);
  if (!(view.worldRadius > 0)) return;
  const float h = view.headingDeg * math::kDeg2Rad;
  const Vec2 forward{std::sin(h), std::cos(h)};
  const Vec2 right{std::cos(h), -std::sin(h)};
  const Vec2 centre{view.center.x, view.center.z};
  const float perMetre = static_cast<float>(side) / (2.0f * view.worldRadius);
  const float reach = view.worldRadius * 1.5f;  // the picture's corner, with room to spare
  auto toPixel = [&](Vec2 world) {
    Vec2 rel = world - centre;
    return Vec2((glm::dot(rel, right) + view.worldRadius) * perMetre,
                (view.worldRadius - glm::dot(rel, forward)) * perMetre);
  };
  for (const MinimapRect& r : rects) {
    if (r.color.a <= 0) continue;
    Vec2 d = glm::abs(r.center - centre);
    float extent = r.halfSize.x + r.halfSize.y;  // no nearer than this can it reach
    if (d.x > reach + extent || d.y > reach + extent) continue;
    const float a = r.yawDeg * math::kDeg2Rad;
    const Vec2 f{std::sin(a) * r.halfSize.y, std::cos(a) * r.halfSize.y};
    const Vec2 s{std::cos(a) * r.halfSize.x, -std::sin(a) * r.halfSize.x};
    const Vec2 q[4] = {toPixel(r.center - s - f), toPixel(r.center + s - f), toPixel(r.center + s + f),
                       toPixel(r.center - s + f)};
    fillQuad(q, r.color, side, rgba.data());
  }
}

}  // namespace vorn
