#include "platform/render/gl/font.h"

#include <cstdlib>

#include "platform/render/gl/asset_file.h"

namespace vorn::gl {

namespace {
#ifdef __ANDROID__
constexpr const char* kFontDir = "fonts";  // the APK's assets/fonts
constexpr const char* kFontHint = "the package lacks its fonts";
#else
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFontHint = "install fonts-dejavu-core";
#endif
}  // namespace

std::string fontDirectory() {
  const char* dir = std::getenv("VORN_FONT_DIR");
  return dir && *dir ? dir : kFontDir;
}

Font::~Font() {
  if (atlas_) glDeleteTextures(1, &atlas_);
}

bool Font::load(const std::string& path, std::string& error) {
  auto file = readAssetFile(path);
  if (!file) {
    error = "font not found: " + path + " (" + kFontHint + ")";
    return false;
  }
  std::vector<unsigned char>& ttf = *file;
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    error = "not a TrueType font: " + path;
    return false;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  float unit = stbtt_ScaleForPixelHeight(&info, 1.0f);
  ascent_ = static_cast<float>(asc) * unit;
  descent_ = static_cast<float>(desc) * unit;
  lineGap_ = static_cast<float>(gap) * unit;

  std::vector<unsigned char> pixels(kAtlas * kAtlas);
  chars_.resize(kCount);
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, pixels.data(), kAtlas, kAtlas, 0, 1, nullptr)) {
    error = "cannot rasterise font: " + path;
    return false;
  }
  stbtt_PackSetOversampling(&pc, 1, 1);  // baked large enough that no oversampling is needed
  int packed = stbtt_PackFontRange(&pc, ttf.data(), 0, kBake, kFirst, kCount, chars_.data());
  stbtt_PackEnd(&pc);
  if (!packed) {
    error = "cannot rasterise font: " + path;
    return false;
  }
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const stbtt_packedchar* Font::glyph(uint32_t cp) const {
  if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
  return &chars_[cp - kFirst];
}

float Font::advance(uint32_t cp, float px) const {
  if (chars_.empty()) return 0;
  return glyph(cp)->xadvance * px / kBake;
}

GlyphQuad Font::quad(uint32_t cp, float px, float penX) const {
  const stbtt_packedchar* g = glyph(cp);
  float s = px / kBake;
  GlyphQuad q;
  q.p0 = {penX + g->xoff * s, g->yoff * s};
  q.p1 = {penX + g->xoff2 * s, g->yoff2 * s};
  q.uv0 = {g->x0 / static_cast<float>(kAtlas), g->y0 / static_cast<float>(kAtlas)};
  q.uv1 = {g->x1 / static_cast<float>(kAtlas), g->y1 / static_cast<float>(kAtlas)};
  return q;
}

uint32_t nextCodepoint(std::string_view t, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > t.size()) return '?';
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace vorn::gl
