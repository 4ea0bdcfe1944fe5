/*
 * Paints the interface's icons from formulas: each shape function gives a signed distance, and
 * paint turns that into the alpha of a white texture. paintAll gathers the textures under their
 * names, and registerIcons adds them to a world. If bakeIconsInBackground has been called,
 * registerIcons waits for that one set and every world shares it; if not, each registerIcons call
 * paints a set of its own.
 */
#include "content/assets/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "content/assets/baked.h"
#include "platform/core/world.h"
#include "platform/render/texture.h"

namespace vorn::content {

namespace {

constexpr int kIconSize = 128;
constexpr float kPi = std::numbers::pi_v<float>;

// A shape is its signed distance at (x, y) in -1..1 (y up): negative inside.
using Shape = std::function<float(float x, float y)>;

std::shared_ptr<Texture> paint(int size, const Shape& shape) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = size;
  t->tiles = false;
  // Every pixel starts white and opaque, and only alpha is written later. Clear pixels stay white
  // too, so smoothing between neighbours brings in no dark fringe.
  t->rgba.assign(size_t(size) * size * 4, 255);
  const float pixel = 2.0f / static_cast<float>(size);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      // Samples the pixel's centre. Rows run downwards but y runs up, so at size 128 the first
      // pixel is at about (-0.992, 0.992).
      float x = (static_cast<float>(col) + 0.5f) * pixel - 1, y = 1 - (static_cast<float>(row) + 0.5f) * pixel;
      // One pixel of soft edge: smooth at any size the image is drawn.
      float a = std::clamp(0.5f - shape(x, y) / pixel, 0.0f, 1.0f);
      // On the edge itself the distance is 0, alpha is 0.5 and the byte is 128; half a pixel
      // further in gives 255, half a pixel out gives 0.
      t->rgba[(size_t(row) * size + size_t(col)) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return t;
}

// A smooth vertical fall-off: one image, so no band edges show where bands would overlap.
std::shared_ptr<Texture> fade() {
  // Four columns are enough, as alpha changes only from row to row.
  constexpr int kW = 4, kH = 128;
  auto t = std::make_shared<Texture>();
  t->width = kW;
  t->height = kH;
  t->tiles = false;
  t->rgba.assign(size_t(kW) * kH * 4, 255);
  for (int row = 0; row < kH; ++row) {
    // Clear at the top and solid at the bottom: the first row's byte is 1, the last row's 254.
    const float a = (static_cast<float>(row) + 0.5f) / kH;  // rows from the top
    for (int col = 0; col < kW; ++col) t->rgba[(size_t(row) * kW + size_t(col)) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
  }
  return t;
}

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float box(float x, float y, float cx, float cy, float hw, float hh) {
  float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
  // The first term is the distance from outside, round the corners; the second is negative inside.
  // A point 3 and 4 past a corner gives 5, the centre of a 1 by 1 half-size box gives -1.
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

// A stroke of half-width `w` from (ax, ay) to (bx, by), round ends.
float segment(float x, float y, float ax, float ay, float bx, float by, float w) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // How far along the stroke the nearest point lies, held to 0..1 so that the ends come out round.
  // The two ends must differ, as their squared distance is the divisor.
  float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - w;
}

float unite(float a, float b) { return std::min(a, b); }
// Keeps what is in a and not in b: negating b turns its inside out.
float cut(float a, float b) { return std::max(a, -b); }

// Convex polygon by its corners, counter-clockwise: the largest edge distance, good enough
// inside and near the edge for an antialiased fill.
float polygon(float x, float y, std::initializer_list<std::pair<float, float>> pts) {
  std::vector<std::pair<float, float>> p(pts);
  float d = -1e9f;
  for (size_t i = 0; i < p.size(); ++i) {
    auto [ax, ay] = p[i];
    // The modulo joins the last corner back to the first.
    auto [bx, by] = p[(i + 1) % p.size()];
    // The normal points to the right of the edge, which is outwards only for counter-clockwise
    // corners: the edge (0, 0) to (1, 0) gives (0, -1). Clockwise corners would swap inside and
    // outside.
    float nx = by - ay, ny = ax - bx, len = std::hypot(nx, ny);
    d = std::max(d, ((x - ax) * nx + (y - ay) * ny) / len);
  }
  return d;
}

// A small box of half-size 0.125 grown by a corner radius of 0.875. The added 0.02 pulls the edge
// in to 0.98, which leaves room for the half pixel of softness (about 0.016 at size 64).
float rounded(float x, float y) { return box(x, y, 0, 0, 1 - 0.875f, 1 - 0.875f) - 0.875f + 0.02f; }

// The rounded square's edge alone, a sixth of its corner thick.
float outline(float x, float y) { return std::fabs(rounded(x, y) + 0.09f) - 0.09f; }

float gear(float x, float y) {
  // The angle jumps from pi to -pi on the left, but the cosine of eight times it is the same on
  // both sides, so no seam shows.
  float r = std::hypot(x, y), a = std::atan2(y, x);
  // Eight teeth: the rim's radius steps out over a third of each tooth's sector.
  float tooth = std::cos(a * 8) > 0.35f ? 0.86f : 0.66f;
  return cut(r - tooth, circle(x, y, 0, 0, 0.28f));
}

float check(float x, float y) {
  // Both strokes share the point (-0.2, -0.44), where their round ends make a clean corner.
  return unite(segment(x, y, -0.62f, 0.02f, -0.2f, -0.44f, 0.13f), segment(x, y, -0.2f, -0.44f, 0.66f, 0.5f, 0.13f));
}

float share(float x, float y) {
  float dots = unite(circle(x, y, 0.45f, 0.55f, 0.22f),
                     unite(circle(x, y, -0.5f, 0, 0.22f), circle(x, y, 0.45f, -0.55f, 0.22f)));
  float lines = unite(segment(x, y, -0.5f, 0, 0.45f, 0.55f, 0.07f), segment(x, y, -0.5f, 0, 0.45f, -0.55f, 0.07f));
  return unite(dots, lines);
}

float music(float x, float y) {
  float heads = unite(circle(x, y, -0.42f, -0.52f, 0.24f), circle(x, y, 0.42f, -0.38f, 0.24f));
  float stems = unite(box(x, y, -0.23f, 0.1f, 0.06f, 0.62f), box(x, y, 0.61f, 0.24f, 0.06f, 0.62f));
  // The beam's ends line up with the stems' outer sides, at x -0.29 and 0.67, and it slopes up
  // because the right-hand note sits higher.
  float beam = polygon(x, y, {{-0.29f, 0.58f}, {0.67f, 0.72f}, {0.67f, 0.9f}, {-0.29f, 0.76f}});
  return unite(heads, unite(stems, beam));
}

float speaker(float x, float y) {
  float body = unite(box(x, y, -0.55f, 0, 0.17f, 0.22f),
                     polygon(x, y, {{-0.42f, -0.22f}, {0.02f, -0.62f}, {0.02f, 0.62f}, {-0.42f, 0.22f}}));
  auto wave = [&](float r) {
    float ring = std::fabs(std::hypot(x + 0.05f, y) - r) - 0.06f;
    return std::max(ring, std::fabs(y) - 0.7f * (x + 0.05f));  // only the right-hand arc
  };
  return unite(body, unite(wave(0.42f), wave(0.72f)));
}

float slash(float x, float y) { return segment(x, y, -0.75f, 0.75f, 0.75f, -0.75f, 0.1f); }

// Taking 0.04 off the distance moves every edge outwards by that much.
float play(float x, float y) { return polygon(x, y, {{-0.45f, -0.7f}, {0.7f, 0}, {-0.45f, 0.7f}}) - 0.04f; }

float back(float x, float y) {
  return unite(segment(x, y, -0.55f, 0, 0.1f, 0.6f, 0.13f),
               unite(segment(x, y, -0.55f, 0, 0.1f, -0.6f, 0.13f), segment(x, y, -0.5f, 0, 0.7f, 0, 0.13f)));
}

float video(float x, float y) {
  float frame = box(x, y, -0.12f, 0, 0.58f, 0.46f) - 0.08f;
  float lens = polygon(x, y, {{0.5f, -0.1f}, {0.9f, -0.4f}, {0.9f, 0.4f}, {0.5f, 0.1f}});
  float triangle = polygon(x, y, {{-0.34f, -0.24f}, {0.12f, 0}, {-0.34f, 0.24f}});
  // The triangle is cut from the frame before the lens is added, so the cut cannot touch the lens.
  return unite(cut(frame, triangle), lens);
}

float home(float x, float y) {
  float roof = polygon(x, y, {{-0.82f, 0.05f}, {0.82f, 0.05f}, {0, 0.78f}});
  float walls = box(x, y, 0, -0.35f, 0.55f, 0.42f);
  // The door reaches down to -0.78, just past the walls' foot at -0.77, so no thin line is left
  // beneath it.
  return cut(unite(roof, walls), box(x, y, 0, -0.5f, 0.16f, 0.28f));
}

// A double arrow along the diagonal from top-left to bottom-right: drag to make bigger or smaller.
float resize(float x, float y) {
  float shaft = segment(x, y, -0.45f, 0.45f, 0.45f, -0.45f, 0.11f);
  float inHead = polygon(x, y, {{-0.8f, 0.8f}, {-0.78f, 0.18f}, {-0.18f, 0.78f}});
  float outHead = polygon(x, y, {{0.8f, -0.8f}, {0.78f, -0.18f}, {0.18f, -0.78f}});
  return unite(shaft, unite(inHead, outHead));
}

// Four arrows out from the middle: this can be moved.
float move(float x, float y) {
  float d = unite(segment(x, y, -0.5f, 0, 0.5f, 0, 0.09f), segment(x, y, 0, -0.5f, 0, 0.5f, 0.09f));
  // The corner order changes from arrow to arrow so that all four stay counter-clockwise, as
  // polygon needs.
  d = unite(d, polygon(x, y, {{0.88f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}));
  d = unite(d, polygon(x, y, {{-0.88f, 0}, {-0.5f, -0.3f}, {-0.5f, 0.3f}}));
  d = unite(d, polygon(x, y, {{0, 0.88f}, {-0.3f, 0.5f}, {0.3f, 0.5f}}));
  return unite(d, polygon(x, y, {{0, -0.88f}, {0.3f, -0.5f}, {-0.3f, -0.5f}}));
}

}  // namespace

namespace {
using Icons = std::vector<std::pair<const char*, std::shared_ptr<Texture>>>;

Icons paintAll() {
  struct Entry {
    const char* name;
    float (*shape)(float, float);
  };
  // These two are plain enough for 64 pixels; the drawn symbols below use kIconSize.
  Icons out{{icon::kRounded, paint(64, rounded)}, {icon::kOutline, paint(64, outline)}, {icon::kFade, fade()}};
  for (const Entry& e :
       {Entry{icon::kGear, gear}, Entry{icon::kCheck, check}, Entry{icon::kShare, share}, Entry{icon::kMusic, music},
        Entry{icon::kSpeaker, speaker}, Entry{icon::kSlash, slash}, Entry{icon::kPlay, play}, Entry{icon::kBack, back},
        Entry{icon::kVideo, video}, Entry{icon::kHome, home}, Entry{icon::kResize, resize},
        Entry{icon::kMove, move}})
    out.emplace_back(e.name, paint(kIconSize, e.shape));
  return out;
}

Baked<Icons>& baked() {
  // paintAll works from constants and plain functions, so no inputs step is passed to Baked.
  static Baked<Icons> b(paintAll);
  return b;
}
}  // namespace

// Worth calling only ahead of registerIcons; a second call finds the work already started and does
// nothing.
void bakeIconsInBackground() { baked().startInBackground(); }

void registerIcons(World& world) {
  // The list is copied but its texture pointers are not remade, so a texture edited in one world
  // can change in others.
  for (const auto& [name, texture] : baked().get()) world.addAsset<Texture>(name, texture);
}

}  // namespace vorn::content
