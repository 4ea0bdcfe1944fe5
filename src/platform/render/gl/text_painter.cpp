/*
 * Breaks styled runs into lines of glyphs and hands one textured quad per visible glyph to the
 * batch. Both measure() and draw() go through layout(), so they agree on advances and line
 * heights; measure() just never wraps. draw() then walks the lines from the top of the block
 * downwards, moving a pen along each by the advances layout() stored. The painter only refers to
 * its Fonts, which must outlive it.
 */
#include "platform/render/gl/text_painter.h"

#include <algorithm>

namespace vorn::gl {

void Fonts::startBaking() {
  std::string dir = fontDirectory();
  Font::startBaking(dir + "/DejaVuSans.ttf");
  Font::startBaking(dir + "/DejaVuSans-Bold.ttf");
}

// Stops at the first face that fails, so `error` is about that one.
bool Fonts::load(std::string& error) {
  std::string dir = fontDirectory();
  return regular.load(dir + "/DejaVuSans.ttf", error) && bold.load(dir + "/DejaVuSans-Bold.ttf", error);
}

namespace {

// Closes `line` and leaves it empty for the next. A line without glyphs still has height 0 and
// borrows the metrics of the fallback font, so two newlines in a row leave a blank row.
void finishLine(std::vector<TextPainter::Line>& lines, TextPainter::Line& line, float fallbackPx,
                const Font& f) {
  if (line.height <= 0) {
    line.ascent = f.ascent(fallbackPx);
    line.height = f.lineHeight(fallbackPx);
  }
  lines.push_back(std::move(line));
  line = {};
}

}  // namespace

std::vector<TextPainter::Line> TextPainter::layout(const std::vector<TextRun>& runs, float scale,
                                                   float maxWidth, bool forceBold) {
  std::vector<Line> lines;
  Line line;
  float lastPx = runs.empty() ? 14.0f * scale : static_cast<float>(runs.front().size) * scale;
  size_t lastSpace = std::string::npos;  // index in line.glyphs of the last space
  for (const TextRun& run : runs) {
    const Font& font = (run.bold || forceBold) ? fonts_.bold : fonts_.regular;
    float px = std::max(1.0f, static_cast<float>(run.size) * scale);
    lastPx = px;
    for (size_t i = 0; i < run.text.size();) {
      uint32_t cp = nextCodepoint(run.text, i);
      if (cp == '\r') continue;
      if (cp == '\n') {
        finishLine(lines, line, px, font);
        lastSpace = std::string::npos;
        continue;
      }
      Glyph g{cp, &font, px, run.color, font.advance(cp, px)};
      if (cp == ' ') lastSpace = line.glyphs.size();
      line.glyphs.push_back(g);
      line.width += g.advance;
      line.ascent = std::max(line.ascent, font.ascent(px));
      line.height = std::max(line.height, font.lineHeight(px));
      // A space never triggers the break, so it may hang over the edge, and a word with no space
      // before it overflows. With 10 px glyphs and maxWidth 50, "ab cdef" reaches 60 at "e": "ab"
      // stays (20), "cde" moves down (30) and "f" then joins it.
      if (maxWidth > 0 && line.width > maxWidth && lastSpace != std::string::npos && cp != ' ') {
        // Break at the last space: the rest moves down to a new line.
        Line next;
        for (size_t k = lastSpace + 1; k < line.glyphs.size(); ++k) {
          const Glyph& m = line.glyphs[k];
          next.glyphs.push_back(m);
          next.width += m.advance;
          next.ascent = std::max(next.ascent, m.font->ascent(m.px));
          next.height = std::max(next.height, m.font->lineHeight(m.px));
        }
        // Cuts off the breaking space as well, so it does not count in the alignment of the line.
        line.glyphs.resize(lastSpace);
        line.width = 0;
        for (const Glyph& m : line.glyphs) line.width += m.advance;
        lines.push_back(std::move(line));
        line = std::move(next);
        // The index belonged to the old line, and the part moved down holds no space, as it began
        // after the last one.
        lastSpace = std::string::npos;
      }
    }
  }
  // A newline at the very end adds no extra line ("a\n" is one line), but empty text still gives
  // one blank line, so the result is never empty.
  if (!line.glyphs.empty() || lines.empty()) finishLine(lines, line, lastPx, fonts_.regular);
  return lines;
}

Vec2 TextPainter::measure(const std::vector<TextRun>& runs, float scale, bool forceBold) {
  Vec2 size{0, 0};
  for (const Line& l : layout(runs, scale, 0, forceBold)) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

void TextPainter::draw(Batch2D& batch, const std::vector<TextRun>& runs, const Rect& rect, TextAnchor anchor,
                       float scale, bool wrap, bool forceBold) {
  // The half pixel absorbs rounding in the summed advances, so text exactly as wide as the rect
  // stays on one line. A width of 0 means no wrapping.
  std::vector<Line> lines = layout(runs, scale, wrap ? rect.size.x + 0.5f : 0, forceBold);
  float total = 0;
  for (const Line& l : lines) total += l.height;
  // Top of the block, in y-up pixels.
  float top = rect.max().y - (rect.size.y - total) * anchorY(anchor);
  for (const Line& l : lines) {
    float baseline = top - l.ascent;
    float pen = rect.min.x + (rect.size.x - l.width) * anchorX(anchor);
    for (const Glyph& g : l.glyphs) {
      if (g.cp != ' ') {
        GlyphQuad q = g.font->quad(g.cp, g.px, 0);
        // Glyph quads are y-down from the baseline.
        Rect r{{pen + q.p0.x, baseline - q.p1.y}, {q.p1.x - q.p0.x, q.p1.y - q.p0.y}};
        // V is swapped because the quad's p1.y is its lower edge, which is the bottom of the y-up
        // rect.
        batch.quad(r, {q.uv0.x, q.uv1.y}, {q.uv1.x, q.uv0.y}, g.color, g.font->atlas(), true);
      }
      pen += g.advance;
    }
    top -= l.height;
  }
}

}  // namespace vorn::gl
