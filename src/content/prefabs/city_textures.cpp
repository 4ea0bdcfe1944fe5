/*
 * Paints the city's textures on the CPU, one opaque RGBA pixel at a time. Each painter is a plain
 * function from pixel to colour; paintTiles runs it over a square, and registerCityTextures adds
 * the five results to the world under their names. The street tile takes its own path because it
 * depends on a StreetLook: paintStreetTile returns it and leaves adding it to the caller. No state
 * is kept, and the grain comes from a hash of coordinates, so equal input paints equal pixels.
 */
#include "content/prefabs/city_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/texture.h"

namespace vorn::content {

namespace {

// Hashes two integers. The arithmetic is unsigned, so overflow wraps by definition. Painters
// divide the coordinates first to get one value per cell: noise(x / 16, y / 16) is constant across
// a 16-pixel slab.
uint32_t noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

void put(Texture& t, int x, int y, Color c) {
  uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
  // Clamping comes before the cast because converting an out-of-range float to a byte is
  // undefined. Adding 0.5 rounds to nearest: 0.5 becomes 128.
  p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
  p[3] = 255;
}

Color shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

std::shared_ptr<Texture> blank(int w, int h) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->rgba.assign(static_cast<size_t>(w * h * 4), 255);
  return t;
}

// What one street of the tile shows at `across` (from its centre line) and `along` (from the
// crossing's centre), or false where it shows plain asphalt.
bool streetMark(const StreetLook& s, float across, float along, Color& out) {
  const float half = s.streetWidth * 0.5f;
  const float a = std::abs(across), d = std::abs(along);
  if (d > half + 0.8f && d < half + 3.8f && a < half - 0.6f) {  // the zebra crossing
    // fmod keeps the sign of its dividend, so the added 100 keeps it positive left of the centre
    // line. The extra 0.25 centres a stripe there: -0.25 to 0.25 is painted, then half a metre is
    // bare.
    if (std::fmod(across + 100.25f, 1.0f) < 0.5f) return out = s.marks, true;
    return false;
  }
  // With a 16 m street the dashes start 12.5 m from the crossing's centre, 3 m painted and 3 m
  // bare.
  if (a < 0.09f && d > half + 4.5f && std::fmod(d - half - 4.5f, 6.0f) < 3.0f) return out = s.marks, true;
  if (a > half - 0.35f && d > half) return out = shade(s.asphalt, 0.8f), true;  // the gutter
  return false;
}

std::shared_ptr<Texture> paintTiles(int size, Color (*painter)(int, int)) {
  auto t = blank(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) put(*t, x, y, painter(x, y));
  return t;
}

// Square paving slabs with darker joints.
Color paving(int x, int y) {
  if (x % 16 == 0 || y % 16 == 0) return Color(0.62f, 0.61f, 0.58f);
  float n = static_cast<float>(noise(x / 16, y / 16) % 12) / 100.0f;
  return Color(0.86f - n, 0.85f - n, 0.82f - n);
}

Color grass(int x, int y) {
  float n = static_cast<float>(noise(x, y) % 100) / 100.0f;
  float m = static_cast<float>(noise(x / 4, y / 4) % 100) / 100.0f;
  return Color(0.3f + 0.08f * m, 0.5f + 0.12f * n, 0.22f + 0.05f * m);
}

// Bands of tinted glass between light spandrels, with mullions: an office tower's face.
Color ribbon(int x, int y) {
  int cy = y % 16;
  if (cy < 5) return Color(0.88f, 0.88f, 0.86f);
  if (x % 8 == 0) return Color(0.55f, 0.58f, 0.62f);
  // Glass fills rows 5 to 15 of each 16-row storey; the added light falls from 0.12 at row 5 to 0
  // at row 15.
  float sky = 0.12f * static_cast<float>(15 - cy) / 10.0f;
  return Color(0.32f + sky, 0.45f + sky, 0.58f + sky);
}

// Gravel on tar: a flat roof, tinted by its colour.
Color roof(int x, int y) {
  float n = static_cast<float>(noise(x, y) % 100) / 100.0f;
  float m = static_cast<float>(noise(x / 8, y / 8) % 100) / 100.0f;
  float v = 0.78f + 0.14f * n + 0.08f * m;
  return Color(v, v, v);
}

// Long soft ripples.
Color water(int x, int y) {
  // One ripple takes about 16 rows (2 pi / 0.39), so four nearly fill the 64-pixel tile and its
  // edges almost meet.
  float w = 0.5f + 0.5f * std::sin((static_cast<float>(y) + 3.0f * std::sin(static_cast<float>(x) * 0.2f)) * 0.39f);
  float n = static_cast<float>(noise(x, y) % 100) / 100.0f;
  float v = 0.86f + 0.1f * w + 0.04f * n;
  return Color(v, v, v);
}

}  // namespace

std::shared_ptr<Texture> paintStreetTile(const StreetLook& s) {
  const int n = std::max(16, s.pixels);
  auto t = blank(n, n);
  const float half = s.streetWidth * 0.5f;
  for (int row = 0; row < n; ++row) {
    // Sampling at pixel centres keeps the tile symmetric about the crossing: 512 pixels over 60 m
    // run from -29.94 to 29.94.
    const float x = ((static_cast<float>(row) + 0.5f) / static_cast<float>(n) - 0.5f) * s.pitch.x;
    for (int col = 0; col < n; ++col) {
      const float z = ((static_cast<float>(col) + 0.5f) / static_cast<float>(n) - 0.5f) * s.pitch.y;
      // Where both are true the pixel lies in the crossing itself, which stays plain asphalt.
      const bool northSouth = std::abs(x) < half, eastWest = std::abs(z) < half;
      float grain = static_cast<float>(noise(col, row) % 24) / 200.0f;
      Color c = shade(s.asphalt, 0.94f + grain);
      Color mark;
      if (!northSouth && !eastWest) {
        c = Color(0.6f, 0.6f, 0.58f);  // under a block: never seen
      } else if (northSouth && !eastWest) {
        if (streetMark(s, x, z, mark)) c = mark;
      } else if (eastWest && !northSouth) {
        if (streetMark(s, z, x, mark)) c = mark;
      }
      put(*t, col, row, c);
    }
  }
  return t;
}

void registerCityTextures(World& world) {
  // The pattern cells of 4, 8 and 16 pixels divide 64, so slabs, storeys and mullions continue
  // unbroken when the tile repeats.
  world.addAsset<Texture>(kPavingTexture, paintTiles(64, paving));
  world.addAsset<Texture>(kGrassTexture, paintTiles(64, grass));
  world.addAsset<Texture>(kRibbonTexture, paintTiles(64, ribbon));
  world.addAsset<Texture>(kRoofTexture, paintTiles(64, roof));
  world.addAsset<Texture>(kWaterTexture, paintTiles(64, water));
}

}  // namespace vorn::content
