#include "content/assets/textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/world.h"
#include "platform/render/texture.h"

namespace vorn::content {

namespace {
constexpr int kSize = 128;

// Distance of a pixel's centre from the middle, 0 there and 1 at the square's inner edge.
float radiusAt(int x, int y) {
  float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
  return std::sqrt(dx * dx + dy * dy);
}

// 1 inside [a, b], fading to 0 over `soft` either side.
float band(float r, float a, float b, float soft) {
  return std::clamp(std::min(r - (a - soft), (b + soft) - r) / soft, 0.0f, 1.0f);
}

std::shared_ptr<Texture> paint(const std::function<Color(float r)>& at) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = kSize;
  t->rgba.resize(size_t(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Color c = at(radiusAt(x, y));
      uint8_t* p = &t->rgba[(size_t(y) * kSize + size_t(x)) * 4];
      const float channels[4] = {c.r, c.g, c.b, c.a};
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
    }
  }
  return t;
}

// A bright band at the rim over a faint floor, so the whole circle reads from afar.
Color ring(float r) {
  float rim = band(r, 0.86f, 0.95f, 0.03f);
  float inner = band(r, 0.70f, 0.73f, 0.02f) * 0.6f;
  float floor = r < 0.95f ? 0.12f : 0.0f;
  return Color(1, 1, 1, std::max({rim, inner, floor}));
}

// A gold coin: dark rim, bright face, a raised inner ring.
Color coin(float r) {
  float a = band(r, 0, 0.92f, 0.04f);
  Color face(1.0f, 0.82f, 0.22f), rim(0.72f, 0.46f, 0.08f), shine(1.0f, 0.93f, 0.55f);
  Color c = r > 0.8f ? rim : (r > 0.6f && r < 0.68f ? shine : face);
  c.a = a;
  return c;
}
}  // namespace

void registerTextures(World& world) {
  world.addAsset<Texture>(texture::kRing, paint(ring));
  world.addAsset<Texture>(texture::kCoin, paint(coin));
}

}  // namespace vorn::content
