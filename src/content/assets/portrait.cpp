// The shop cards' pictures: each skin drawn from its own parts, seen from the front in the rest
// pose, back to front, each part outlined and shaded as if lit from the upper left.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "content/assets/baked.h"
#include "content/assets/skins.h"
#include "platform/core/world.h"
#include "platform/render/texture.h"

namespace vorn::content {

namespace {

constexpr int kWidth = 160, kHeight = 200;
constexpr float kOutline = 0.018f;  // metres of dark edge round each part

// A part as a flat shape facing the viewer: centre, half size, corner roundness, turn.
struct Flat {
  Vec2 centre, half;
  float round;  // 0 square corners .. 1 fully round (an ellipse for spheres)
  float turn;   // radians about the view axis
  float depth;  // the part's front, towards the viewer
  bool ellipse;
  Color color;
};

std::unordered_map<std::string, Vec3> restPositions() {
  std::unordered_map<std::string, Vec3> at;
  for (const BoneDef& b : humanSkeleton()) at[b.name] = (b.parent ? at[b.parent] : Vec3(0)) + b.localPosition;
  return at;
}

// Seen from the front the hero's right is on the picture's left: x is mirrored.
Flat flatten(const PartDef& p, const Vec3& bone) {
  Vec3 c = bone + p.offset;
  Flat f{{-c.x, c.y}, {p.scale.x * 0.5f, p.scale.y * 0.5f}, 0, -glm::radians(p.euler.z), c.z + p.scale.z * 0.5f, false,
         p.color};
  switch (p.mesh) {
    case MeshKind::Sphere:
      f.ellipse = true;
      break;
    case MeshKind::Capsule:
      f.half.y = p.scale.y;
      f.round = 1;
      break;  // a capsule is two diameters tall
    case MeshKind::Cylinder:
      f.half.y = p.scale.y;
      break;
    default:
      break;
  }
  return f;
}

// Signed distance (metres) from a point to the shape; negative inside. `grow` pads it.
float distance(const Flat& f, Vec2 p, float grow) {
  Vec2 d = p - f.centre;
  const float c = std::cos(f.turn), s = std::sin(f.turn);
  d = Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  Vec2 h = f.half + Vec2(grow);
  if (f.ellipse) return (glm::length(d / h) - 1) * std::min(h.x, h.y);
  const float r = f.round * std::min(h.x, h.y);
  Vec2 q = glm::abs(d) - h + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Light from the upper left: brighter towards that side of the shape.
float shade(const Flat& f, Vec2 p) {
  Vec2 n = (p - f.centre) / glm::max(f.half, Vec2(1e-3f));
  return std::clamp(0.9f + 0.22f * (-n.x * 0.45f + n.y * 0.55f), 0.6f, 1.15f);
}

void blend(uint8_t* px, Color c, float a) {
  const float src[3] = {c.r, c.g, c.b};
  const float dstA = px[3] / 255.0f, outA = a + dstA * (1 - a);
  for (int i = 0; i < 3; ++i) {
    float v = outA > 0 ? (src[i] * a + px[i] / 255.0f * dstA * (1 - a)) / outA : 0;
    px[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  px[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

}  // namespace

std::shared_ptr<Texture> paintPortrait(std::span<const PartDef> parts) {
  const auto bones = restPositions();
  std::vector<Flat> flats;
  Vec2 lo(1e9f), hi(-1e9f);
  for (const PartDef& p : parts) {
    auto it = bones.find(p.bone);
    if (it == bones.end()) continue;
    Flat f = flatten(p, it->second);
    const float reach = glm::length(f.half) + kOutline;
    lo = glm::min(lo, f.centre - Vec2(reach));
    hi = glm::max(hi, f.centre + Vec2(reach));
    flats.push_back(f);
  }
  std::stable_sort(flats.begin(), flats.end(), [](const Flat& a, const Flat& b) { return a.depth < b.depth; });
  auto t = std::make_shared<Texture>();
  t->width = kWidth;
  t->height = kHeight;
  t->rgba.assign(size_t(kWidth) * kHeight * 4, 0);
  if (flats.empty()) return t;
  // The figure fills the picture's height (or width) with a small margin, centred.
  const Vec2 size = hi - lo;
  const float metresPerPixel = std::max(size.x / (kWidth * 0.92f), size.y / (kHeight * 0.94f));
  const Vec2 mid = (lo + hi) * 0.5f;
  const Color outline{0.05f, 0.05f, 0.07f};
  auto toPixel = [&](Vec2 m) {
    return Vec2((m.x - mid.x) / metresPerPixel + kWidth * 0.5f, kHeight * 0.5f - (m.y - mid.y) / metresPerPixel);
  };
  // Part by part, back to front, over the pixels its outline can reach.
  for (const Flat& f : flats) {
    const float reach = glm::length(f.half) + kOutline;
    Vec2 a = toPixel(f.centre + Vec2(-reach, reach)), b = toPixel(f.centre + Vec2(reach, -reach));
    const int c0 = std::max(0, int(a.x) - 1), c1 = std::min(kWidth - 1, int(b.x) + 1);
    const int r0 = std::max(0, int(a.y) - 1), r1 = std::min(kHeight - 1, int(b.y) + 1);
    for (int row = r0; row <= r1; ++row)
      for (int col = c0; col <= c1; ++col) {
        Vec2 p =
            mid + Vec2((col + 0.5f - kWidth * 0.5f) * metresPerPixel, (kHeight * 0.5f - row - 0.5f) * metresPerPixel);
        float edge = std::clamp(0.5f - distance(f, p, kOutline) / metresPerPixel, 0.0f, 1.0f);
        if (edge <= 0) continue;
        uint8_t* px = &t->rgba[(size_t(row) * kWidth + size_t(col)) * 4];
        blend(px, outline, edge);
        float fill = std::clamp(0.5f - distance(f, p, 0) / metresPerPixel, 0.0f, 1.0f);
        if (fill > 0) {
          const float l = shade(f, p);
          blend(px, Color(f.color.r * l, f.color.g * l, f.color.b * l), fill);
        }
      }
  }
  return t;
}

namespace {
using Portraits = std::vector<std::shared_ptr<Texture>>;

Portraits paintAll() {
  Portraits out;
  for (const SkinLook& s : heroSkins()) out.push_back(paintPortrait(s.parts));
  return out;
}

Baked<Portraits>& baked() {
  static Baked<Portraits> b(paintAll, [] {
    heroSkins();
    humanSkeleton();
  });
  return b;
}
}  // namespace

void bakePortraitsInBackground() { baked().startInBackground(); }

void registerPortraits(World& world) {
  const Portraits portraits = baked().get();
  for (size_t i = 0; i < heroSkins().size(); ++i)
    world.addAsset<Texture>(skinPortrait(heroSkins()[i].name), portraits[i]);
}

}  // namespace vorn::content
