/*
 * Paints the built-in textures and turns texture names into shared pixel data. Each painter is a
 * pure function from a pixel position to a packed colour; paint() runs it over a 64x64 image, and
 * builtinTexture() keeps the result in a static cache. Lookups by name go through findTexture(),
 * which both TextureRef::resolve() and reflectTexture() use, though they treat an unknown name
 * differently.
 */
#include "platform/render/texture.h"

#include <cmath>
#include <iterator>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn {

namespace {

using Painter = uint32_t (*)(int x, int y);

constexpr int kSize = 64;

// Red goes in the top byte and alpha in the lowest. paint() and solid() unpack with the same
// shifts, so the byte order of the machine doesn't matter.
uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 |
         static_cast<uint32_t>(a);
}

// A repeatable scramble: the same x and y give the same value on every run. The arithmetic is
// unsigned so that overflow wraps instead of being undefined.
uint32_t hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Squares of 8 pixels: (8, 0) sums to 1 and is light, (8, 8) sums to 2 and is dark. The pattern
// repeats every 16 pixels, which divides kSize, so it tiles without a seam.
uint32_t checker(int x, int y) { return ((x / 8 + y / 8) % 2) ? rgba(235, 235, 235) : rgba(170, 170, 170); }
uint32_t grid(int x, int y) {
  return (x % 16 == 0 || y % 16 == 0) ? rgba(120, 120, 120) : rgba(245, 245, 245);
}
// A facade cell: a window pane with a frame around it.
uint32_t windows(int x, int y) {
  int cx = x % 16, cy = y % 16;
  bool pane = cx >= 3 && cx <= 12 && cy >= 4 && cy <= 12;
  if (!pane) return rgba(230, 230, 230);
  // Hashes the cell, not the pixel, so a whole pane gets one colour. About one pane in three is
  // lit.
  int lit = static_cast<int>(hash(x / 16, y / 16) % 3);
  return lit == 0 ? rgba(250, 236, 170) : rgba(90, 110, 135);
}
uint32_t asphalt(int x, int y) {
  // Grey from 90 to 119 with blue 4 higher, so no channel leaves its byte.
  int n = 90 + static_cast<int>(hash(x, y) % 30);
  return rgba(n, n, n + 4);
}
uint32_t dot(int x, int y) {
  float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f, dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
  // Distance from the centre, scaled so that 1 is the middle of an edge. Alpha is full up to 0.75
  // and then falls to 0 at 1; at 0.875 it is 127.
  float d = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
  int a = d >= 1.0f ? 0 : static_cast<int>(255.0f * std::fmin(1.0f, (1.0f - d) * 4.0f));
  return rgba(255, 255, 255, a);
}

// An arrow pointing up (the minimap's hero mark).
uint32_t arrow(int x, int y) {
  float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f, v = 1.0f - (static_cast<float>(y) + 0.5f) / kSize;
  // A triangle narrowing to its tip at v = 0.95, with a notch cut from the base. At v = 0.2 the
  // half width is 0.375 and the notch removes the middle 0.1 on either side.
  bool inside =
      v > 0.1f && v < 0.95f && std::fabs(u) < (0.95f - v) * 0.5f && !(v < 0.3f && std::fabs(u) < 0.3f - v);
  return inside ? rgba(255, 255, 255) : rgba(255, 255, 255, 0);
}

// White where `inside(u, v)` holds (u right, v up, both 0..1), with edges smoothed by 4x4
// samples a pixel.
template <class F>
uint32_t coverage(int x, int y, F inside) {
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4) / kSize;
      float v = 1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4) / kSize;
      hits += inside(u, v) ? 1 : 0;
    }
  // 16 hits give alpha 255 and 8 give 127. Uncovered pixels stay white, so filtering doesn't
  // darken the edges.
  return rgba(255, 255, 255, hits * 255 / 16);
}

// A heart (the health bar's icon).
uint32_t heart(int x, int y) {
  return coverage(x, y, [](float u, float v) {
    // Moves the origin to (0.5, 0.45) and widens the range to 2.6 units, so the heart curve (x² +
    // y² - 1)³ = x²y³ fits inside the image.
    float px = (u - 0.5f) * 2.6f, py = (v - 0.45f) * 2.6f;
    float a = px * px + py * py - 1;
    return a * a * a - px * px * py * py * py <= 0;
  });
}

// A lightning bolt (the power bar's icon).
uint32_t bolt(int x, int y) {
  static const Vec2 kShape[] = {{0.62f, 0.97f}, {0.2f, 0.45f}, {0.47f, 0.45f}, {0.36f, 0.03f},
                                {0.8f, 0.58f},  {0.53f, 0.58f}};
  return coverage(x, y, [](float u, float v) {
    bool in = false;  // even-odd rule over the outline
    // j trails i by one and starts at the last point, which closes the outline. A horizontal edge
    // fails the first test, so the division by b.y - a.y never sees zero.
    for (size_t i = 0, j = std::size(kShape) - 1; i < std::size(kShape); j = i++) {
      const Vec2 &a = kShape[i], &b = kShape[j];
      if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  });
}

std::shared_ptr<Texture> paint(Painter p) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = kSize;
  t->rgba.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      uint32_t c = p(x, y);
      uint8_t* px = &t->rgba[static_cast<size_t>((y * kSize + x) * 4)];
      px[0] = static_cast<uint8_t>(c >> 24);
      px[1] = static_cast<uint8_t>(c >> 16);
      px[2] = static_cast<uint8_t>(c >> 8);
      px[3] = static_cast<uint8_t>(c);
    }
  return t;
}

}  // namespace

std::shared_ptr<Texture> Texture::solid(int w, int h, uint32_t c) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < t->rgba.size(); i += 4) {
    t->rgba[i] = static_cast<uint8_t>(c >> 24);
    t->rgba[i + 1] = static_cast<uint8_t>(c >> 16);
    t->rgba[i + 2] = static_cast<uint8_t>(c >> 8);
    t->rgba[i + 3] = static_cast<uint8_t>(c);
  }
  return t;
}

std::shared_ptr<Texture> builtinTexture(const std::string& name) {
  static const std::unordered_map<std::string, Painter> painters{{"checker", checker}, {"grid", grid},
                                                                 {"windows", windows}, {"asphalt", asphalt},
                                                                 {"dot", dot},         {"arrow", arrow},
                                                                 {"heart", heart},     {"bolt", bolt}};
  static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
  auto it = painters.find(name);
  // Leaves before cache[name], which would otherwise add an empty slot for every unknown name.
  // Callers asking for the same name share one Texture, so a change to its pixels shows for all of
  // them.
  if (it == painters.end()) return nullptr;
  auto& slot = cache[name];
  if (!slot) slot = paint(it->second);
  return slot;
}

std::shared_ptr<Texture> findTexture(World& world, const std::string& name) {
  if (name.empty()) return nullptr;
  // The world comes first, so an asset added as "grid" hides the built-in one.
  if (auto t = world.asset<Texture>(name)) return t;
  return builtinTexture(name);
}

}  // namespace vorn

namespace vorn {

void TextureRef::resolve(World& world) {
  texture = findTexture(world, name);
  if (!texture && !name.empty()) {
    Log::write("Texture not found: " + name);
    // With the name cleared, a second call has nothing to look up and doesn't log again.
    name.clear();
  }
}

void reflectTexture(Reflector& r, World& world, std::string_view field, TextureRef& ref) {
  const std::string before = ref.name;
  r.field(field, ref.name);
  // An unchanged name means the reflector only read it or wrote the same one, so no lookup is made
  // and the held texture stays. After a rejected name, both the old name and the old texture
  // remain.
  if (ref.name == before) return;
  auto found = findTexture(world, ref.name);
  if (!found && !ref.name.empty()) {
    r.reject(field, "no texture '" + ref.name + "'");
    ref.name = before;
    return;
  }
  ref.texture = std::move(found);
}

}  // namespace vorn
