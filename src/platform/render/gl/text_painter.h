// Private to the render/gl module.
// Lays out styled text runs in a rect (wrapping at spaces, aligned by anchor) and draws them.
#pragma once
#include <string>
#include <vector>

#include "platform/render/gl/batch2d.h"
#include "platform/render/gl/font.h"
#include "platform/ui/rect.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_anchor.h"

namespace vorn::gl {

struct Fonts {
  Font regular;
  Font bold;
  // Both faces from fontDirectory(); false with the reason.
  bool load(std::string& error);
  // Both faces baked on threads of their own meanwhile (a window opening), for load().
  static void startBaking();
};

class TextPainter {
 public:
  explicit TextPainter(Fonts& fonts) : fonts_(fonts) {}
  // `rect` in pixels (y up); each run's size is multiplied by `scale` to get pixels.
  void draw(Batch2D& batch, const std::vector<TextRun>& runs, const Rect& rect, TextAnchor anchor,
            float scale, bool wrap = true, bool forceBold = false);
  // Width and height the runs take unwrapped.
  Vec2 measure(const std::vector<TextRun>& runs, float scale, bool forceBold = false);

  struct Glyph {
    uint32_t cp;
    const Font* font;
    float px;
    Color color;
    float advance;
  };
  // Glyphs [first, end) of the painter's kept glyph list.
  struct Line {
    size_t first = 0, end = 0;
    float width = 0;
    float ascent = 0;
    float height = 0;
  };

 private:
  // Lays the runs out into glyphs_ and lines_ (kept: text is laid out every frame).
  const std::vector<Line>& layout(const std::vector<TextRun>& runs, float scale, float maxWidth, bool forceBold);
  void finishLine(Line& line, float fallbackPx, const Font& f);
  Fonts& fonts_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace vorn::gl
