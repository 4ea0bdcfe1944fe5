/*
 * Paints two small badge textures by testing a grid of sample points in each pixel against simple
 * shapes. The share of samples inside each shape mixes the colours, and the share inside the whole
 * badge becomes the alpha, which smooths the edges. The letters are polylines in their own units
 * with y up, so samples are converted from pixels, with y down, before their distance to the
 * strokes is measured. The world receives the painting functions as loaders, not finished
 * textures.
 */
#include "content/assets/logo_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/math/math.h"

namespace vorn::content {

namespace {

constexpr int kSamples = 4;  // per pixel and axis: smooth edges without a rasteriser

// Channels run from 0 to 1 and the colour is not multiplied by alpha; put scales only the alpha by
// coverage.
struct Rgba {
  float r, g, b, a;
};
const Rgba kFill{0.11f, 0.13f, 0.18f, 0.9f};
const Rgba kRim{0.91f, 0.69f, 0.28f, 1.0f};
const Rgba kInk{0.97f, 0.96f, 0.93f, 1.0f};

using Polyline = std::vector<Vec2>;

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  // The clamp keeps the nearest point between a and b, which gives strokes round ends and joints.
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Half an ellipse (or a whole one) as a polyline, from angle a0 to a1 (degrees).
Polyline arc(Vec2 c, Vec2 r, float a0, float a1, int steps) {
  Polyline out;
  // Both ends are included, so there are steps + 1 points; from 0 to 360 the last one meets the
  // first and closes the ring. An a1 below a0 runs the other way round.
  for (int i = 0; i <= steps; ++i) {
    float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps));
    out.push_back(c + Vec2(r.x * std::cos(a), r.y * std::sin(a)));
  }
  return out;
}

// The letters of the name on a box 0.7 wide and 1 high (y up), placed at `x`.
std::vector<Polyline> name() {
  std::vector<Polyline> strokes;
  auto at = [&](float x, Polyline p) {
    for (Vec2& v : p) v.x += x;
    strokes.push_back(std::move(p));
  };
  at(0.0f, {{0, 1}, {0.35f, 0}, {0.7f, 1}});                                   // V
  at(0.95f, arc({0.35f, 0.5f}, {0.35f, 0.5f}, 0, 360, 40));                    // O
  at(1.9f, {{0, 0}, {0, 1}});                                                  // R
  // The bowl is written at its final x, so it skips the shift in at. It leaves the stem's top,
  // rounds a half circle out to x = 2.5 and returns at half height.
  Polyline bowl{{1.9f, 1}, {2.25f, 1}};
  for (Vec2 v : arc({2.25f, 0.75f}, {0.25f, 0.25f}, 90, -90, 16)) bowl.push_back(v);
  bowl.push_back({1.9f, 0.5f});
  strokes.push_back(bowl);
  at(1.9f, {{0.3f, 0.5f}, {0.68f, 0}});
  at(2.85f, {{0, 0}, {0, 1}, {0.7f, 0}, {0.7f, 1}});                           // N
  return strokes;
}

bool insideRoundedRect(Vec2 p, Vec2 size, float radius, float inset) {
  Vec2 half = size * 0.5f - Vec2(inset);
  // The inset cancels out of the corner centres: for the 168 wide badge, 81.5 - 11.5 and 84 - 14
  // both give 70. Inner and outer corners share a centre, so the rim keeps its width round the
  // bend.
  Vec2 q = glm::abs(p - size * 0.5f) - (half - Vec2(radius - inset));
  float outside = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
  return outside <= radius - inset;
}

void put(Texture& t, int x, int y, const Rgba& c, float coverage) {
  uint8_t* px = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  px[0] = byte(c.r);
  px[1] = byte(c.g);
  px[2] = byte(c.b);
  px[3] = byte(c.a * coverage);
}

Rgba mix(const Rgba& under, const Rgba& over, float share) {
  return {math::lerp(under.r, over.r, share), math::lerp(under.g, over.g, share), math::lerp(under.b, over.b, share),
          math::lerp(under.a, over.a, share)};
}

}  // namespace

std::shared_ptr<Texture> makeRenderedLogo() {
  constexpr int kW = 168, kH = 56;
  constexpr float kRadius = 14, kRimWidth = 2.5f, kLetterHeight = 26, kStroke = 3.2f;
  auto t = std::make_shared<Texture>();
  t->width = kW;
  t->height = kH;
  t->rgba.resize(static_cast<size_t>(kW * kH * 4));
  const std::vector<Polyline> letters = name();
  // The last letter starts at 2.85 and is 0.7 wide, hence 3.55; change it along with the letters'
  // positions. The name comes out 92.3 pixels wide.
  const float nameWidth = 3.55f * kLetterHeight;
  const Vec2 origin((kW - nameWidth) * 0.5f, (kH + kLetterHeight) * 0.5f);  // the name's bottom-left, y down
  const Vec2 size(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      int badge = 0, inner = 0, ink = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Vec2 p(static_cast<float>(x) + (sx + 0.5f) / kSamples, static_cast<float>(y) + (sy + 0.5f) / kSamples);
          if (!insideRoundedRect(p, size, kRadius, 0)) continue;
          ++badge;
          if (insideRoundedRect(p, size, kRadius, kRimWidth)) ++inner;
          Vec2 q((p.x - origin.x) / kLetterHeight, (origin.y - p.y) / kLetterHeight);
          float d = 1e9f;
          for (const Polyline& line : letters)
            for (size_t i = 0; i + 1 < line.size(); ++i) d = std::min(d, segmentDistance(q, line[i], line[i + 1]));
          // The distance goes back to pixels before the test. kStroke counts on each side of the
          // line, so strokes are 6.4 pixels thick.
          if (d * kLetterHeight <= kStroke) ++ink;
        }
      const float n = kSamples * kSamples;
      // Skipped pixels keep the zeros from resize and stay clear; this also keeps the divisions
      // below from dividing by zero.
      if (badge == 0) continue;
      // Shares are taken of the badge's samples, not of all 16, so edge pixels keep their full
      // colour. With 8 samples in the badge and none in the inner part, the pixel is pure rim
      // colour at half alpha.
      Rgba c = mix(kRim, kFill, inner / static_cast<float>(badge));
      c = mix(c, kInk, ink / static_cast<float>(badge));
      put(*t, x, y, c, badge / n);
    }
  return t;
}

std::shared_ptr<Texture> makeRenderedLogoMark() {
  constexpr int kSize = 18;
  auto t = std::make_shared<Texture>();
  t->width = t->height = kSize;
  t->rgba.resize(static_cast<size_t>(kSize * kSize * 4));
  const Vec2 c(kSize * 0.5f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int disc = 0, core = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Vec2 p(static_cast<float>(x) + (sx + 0.5f) / kSamples, static_cast<float>(y) + (sy + 0.5f) / kSamples);
          float d = glm::length(p - c);
          disc += d <= kSize * 0.5f ? 1 : 0;
          // The core's radius is 6 of the disc's 9 pixels, leaving a dark ring 3 pixels wide.
          core += d <= kSize * 0.5f - 3 ? 1 : 0;
        }
      if (disc == 0) continue;
      put(*t, x, y, mix(kFill, kRim, core / static_cast<float>(disc)), disc / float(kSamples * kSamples));
    }
  return t;
}

void registerLogoTextures(World& world) {
  // A texture already held under the name is kept.
  if (!world.hasAsset<Texture>(kLogoTexture)) world.addAssetLoader<Texture>(kLogoTexture, makeRenderedLogo);
  if (!world.hasAsset<Texture>(kLogoMarkTexture)) world.addAssetLoader<Texture>(kLogoMarkTexture, makeRenderedLogoMark);
}

}  // namespace vorn::content
