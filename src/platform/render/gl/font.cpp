/*
 * Turns a TrueType file into a one-channel glyph atlas, then answers measuring and placing queries
 * from it. bake does the CPU work and can run on any thread; load takes a bake begun by
 * startBaking, or does one itself, and uploads the texture, so it needs the GL context. Bakes in
 * progress wait in gBaking, guarded by gBakingMutex. nextCodepoint splits UTF-8 text into the code
 * points that quad and advance take.
 */
#include "platform/render/gl/font.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>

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
  // An empty variable counts as unset.
  return dir && *dir ? dir : kFontDir;
}

Font::~Font() {
  if (atlas_) glDeleteTextures(1, &atlas_);
}

namespace {

// A face rasterised on the CPU, ready to upload (made on any thread).
struct FontBake {
  std::string error;  // empty when it worked
  std::vector<unsigned char> pixels;  // kAtlas wide, `height` rows
  int height = 0;
  std::vector<stbtt_packedchar> chars;
  float ascent = 0, descent = 0, lineGap = 0;
};

// Failures come back as text in the result, which may cross threads through a future.
FontBake bake(const std::string& path, int atlas, float px, int first, int count) {
  FontBake b;
  auto file = readAssetFile(path);
  if (!file) {
    b.error = "font not found: " + path + " (" + kFontHint + ")";
    return b;
  }
  std::vector<unsigned char>& ttf = *file;
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    b.error = "not a TrueType font: " + path;
    return b;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  // Scale for a font one pixel high, so the stored metrics are multiplied by the pixel size in
  // use.
  float unit = stbtt_ScaleForPixelHeight(&info, 1.0f);
  b.ascent = static_cast<float>(asc) * unit;
  b.descent = static_cast<float>(desc) * unit;
  b.lineGap = static_cast<float>(gap) * unit;

  b.pixels.assign(static_cast<size_t>(atlas) * static_cast<size_t>(atlas), 0);
  b.chars.resize(static_cast<size_t>(count));
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, b.pixels.data(), atlas, atlas, 0, 1, nullptr)) {
    b.error = "cannot rasterise font: " + path;
    return b;
  }
  stbtt_PackSetOversampling(&pc, 1, 1);  // baked large enough that no oversampling is needed
  int packed = stbtt_PackFontRange(&pc, ttf.data(), 0, px, first, count, b.chars.data());
  stbtt_PackEnd(&pc);
  if (!packed) {
    b.error = "cannot rasterise font: " + path;
    return b;
  }
  // The glyphs fill the rows from the top: the texture keeps only the rows they reach.
  int used = 1;
  for (const stbtt_packedchar& c : b.chars) used = std::max(used, static_cast<int>(c.y1) + 1);
  // Rounded up to a multiple of 4 within the atlas: 101 rows become 104.
  b.height = std::min(atlas, (used + 3) / 4 * 4);
  b.pixels.resize(static_cast<size_t>(atlas) * static_cast<size_t>(b.height));
  b.pixels.shrink_to_fit();
  return b;
}

// Faces being baked ahead, by path (taken once each).
std::mutex gBakingMutex;
std::map<std::string, std::future<FontBake>> gBaking;

}  // namespace

void Font::startBaking(const std::string& path) {
  std::lock_guard lock(gBakingMutex);
  // Without this check a repeated path would start a second task, and dropping its unused future
  // would block until it ended.
  if (!gBaking.count(path))
    gBaking.emplace(path, std::async(std::launch::async, bake, path, kAtlas, kBake, kFirst, kCount));
}

void Font::finishBaking() {
  std::lock_guard lock(gBakingMutex);
  // Waiting under the lock cannot deadlock, as bake never takes it. A later load of these paths
  // bakes them anew.
  for (auto& [path, baking] : gBaking) baking.wait();
  gBaking.clear();
}

bool Font::load(const std::string& path, std::string& error) {
  std::future<FontBake> ahead;
  {
    std::lock_guard lock(gBakingMutex);
    if (auto it = gBaking.find(path); it != gBaking.end()) {
      // Taken out under the lock but waited for after it, so other threads can start bakes
      // meanwhile. Each bake serves one load.
      ahead = std::move(it->second);
      gBaking.erase(it);
    }
  }
  FontBake b = ahead.valid() ? ahead.get() : bake(path, kAtlas, kBake, kFirst, kCount);
  // On failure the font's members stay as they were.
  if (!b.error.empty()) {
    error = b.error;
    return false;
  }
  ascent_ = b.ascent;
  descent_ = b.descent;
  lineGap_ = b.lineGap;
  chars_ = std::move(b.chars);
  atlasHeight_ = b.height;
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Rows are one byte per pixel with no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, atlasHeight_, 0, GL_RED, GL_UNSIGNED_BYTE, b.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const stbtt_packedchar* Font::glyph(uint32_t cp) const {
  // Characters outside the baked range show as a question mark, which must itself be in the range.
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
  // Offsets are from the baseline with y growing down, so the top of a glyph is usually negative.
  q.p0 = {penX + g->xoff * s, g->yoff * s};
  q.p1 = {penX + g->xoff2 * s, g->yoff2 * s};
  q.uv0 = {g->x0 / static_cast<float>(kAtlas), g->y0 / static_cast<float>(atlasHeight_)};
  q.uv1 = {g->x1 / static_cast<float>(kAtlas), g->y1 / static_cast<float>(atlasHeight_)};
  return q;
}

// Decodes one UTF-8 character at i, which must be below the size, and moves i past it. The bytes
// C3 A9 give 3 << 6 | 41 = 233. A bad lead byte or a sequence cut short by the end yields '?' and
// uses up one byte; a bad continuation byte also yields '?' but is left for the next call to read
// afresh.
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
