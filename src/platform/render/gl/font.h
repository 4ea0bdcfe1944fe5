// Private to the render/gl module.
// A TTF font rasterised once into an atlas with stb_truetype (Latin-1), and laid out at any
// pixel size by scaling the baked glyphs.
#pragma once
#include <stb_truetype.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gl/gl.h"

namespace vorn::gl {

// Where the game's fonts live: $VORN_FONT_DIR, else the fonts-dejavu-core folder.
std::string fontDirectory();

struct GlyphQuad {
  Vec2 p0, p1;  // pixels from the pen, y down from the baseline
  Vec2 uv0, uv1;
};

class Font {
 public:
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Reads and bakes `path` (or takes what startBaking made of it); false with a one-line
  // reason (missing file, not a font).
  bool load(const std::string& path, std::string& error);
  // Starts reading and rasterising `path` on a thread of its own, for a later load().
  static void startBaking(const std::string& path);
  // Waits for every face being baked ahead and drops them (before an app that fails ends).
  static void finishBaking();
  GLuint atlas() const { return atlas_; }

  float ascent(float px) const { return ascent_ * px; }
  float descent(float px) const { return descent_ * px; }  // negative
  float lineHeight(float px) const { return (ascent_ - descent_ + lineGap_) * px; }
  float advance(uint32_t codepoint, float px) const;
  // The quad of `codepoint` at size `px`, with the pen at x = penX.
  GlyphQuad quad(uint32_t codepoint, float px, float penX) const;

 private:
  static constexpr int kFirst = 32, kCount = 224, kAtlas = 2048;
  static constexpr float kBake = 96.0f;
  const stbtt_packedchar* glyph(uint32_t cp) const;

  std::vector<stbtt_packedchar> chars_;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;  // per pixel of size
  GLuint atlas_ = 0;
  int atlasHeight_ = kAtlas;  // the rows the glyphs reach
};

// Decodes one UTF-8 code point at text[i] and moves i past it (bad bytes read as '?').
uint32_t nextCodepoint(std::string_view text, size_t& i);

}  // namespace vorn::gl
