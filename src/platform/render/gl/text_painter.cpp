/*
 * Turns styled runs into positioned glyphs and draws them from two loaded faces. Both measuring
 * and drawing start with a fresh layout, which clears and refills one glyph list and one line list
 * shared by the whole painter. Lines are index ranges into the glyph list, so a returned layout
 * holds only until the next call.
 */
#include "platform/render/gl/text_painter.h"

#include <algorithm>

namespace vorn::gl {

void Fonts::startBaking() {
  std::string dir = fontDirectory();
  Font::startBaking(dir + "/DejaVuSans.ttf");
  Font::startBaking(dir + "/DejaVuSans-Bold.ttf");
}

bool Fonts::load(std::string& error) {
  std::string dir = fontDirectory();
  return regular.load(dir + "/DejaVuSans.ttf", error) && bold.load(dir + "/DejaVuSans-Bold.ttf", error);
}

// A line without glyphs has no height yet, so it takes the fallback font's metrics and a blank
// line still occupies space. Afterwards `line` is reset to start at the next glyph.
void TextPainter::finishLine(Line& line, float fallbackPx, const Font& f) {
  if (line.height <= 0) {
    line.ascent = f.ascent(fallbackPx);
    line.height = f.lineHeight(fallbackPx);
  }
  line.end = glyphs_.size();
  lines_.push_back(line);
  line = Line{glyphs_.size(), glyphs_.size()};
}

const std::vector<TextPainter::Line>& TextPainter::layout(const std::vector<TextRun>& runs, float scale,
                                                          float maxWidth, bool forceBold) {
  glyphs_.clear();
  lines_.clear();
  Line line;
  float lastPx = runs.empty() ? 14.0f * scale : static_cast<float>(runs.front().size) * scale;
  size_t lastSpace = std::string::npos;  // index in glyphs_ of the line's last space
  for (const TextRun& run : runs) {
    const Font& font = (run.bold || forceBold) ? fonts_.bold : fonts_.regular;
    float px = std::max(1.0f, static_cast<float>(run.size) * scale);
    lastPx = px;
    for (size_t i = 0; i < run.text.size();) {
      uint32_t cp = nextCodepoint(run.text, i);
      // Skipped so that "\r\n" breaks once and leaves no glyph.
      if (cp == '\r') continue;
      if (cp == '\n') {
        finishLine(line, px, font);
        lastSpace = std::string::npos;
        continue;
      }
      Glyph g{cp, &font, px, run.color, font.advance(cp, px)};
      if (cp == ' ') lastSpace = glyphs_.size();
      glyphs_.push_back(g);
      line.width += g.advance;
      line.ascent = std::max(line.ascent, font.ascent(px));
      line.height = std::max(line.height, font.lineHeight(px));
      // A word with no space before it on its line overflows rather than splits, and a trailing
      // space never triggers a break. With advances of 10 and maxWidth 50, "aaa bbb" breaks at the
      // second b: [0, 3) keeps width 30, [4, 6) starts with 20.
      if (maxWidth > 0 && line.width > maxWidth && lastSpace != std::string::npos && cp != ' ') {
        // Break at the last space: the rest moves down to a new line (the space stays out of both).
        Line next{lastSpace + 1, lastSpace + 1};
        for (size_t k = next.first; k < glyphs_.size(); ++k) {
          const Glyph& m = glyphs_[k];
          next.width += m.advance;
          next.ascent = std::max(next.ascent, m.font->ascent(m.px));
          next.height = std::max(next.height, m.font->lineHeight(m.px));
        }
        line.end = lastSpace;
        line.width = 0;
        for (size_t k = line.first; k < line.end; ++k) line.width += glyphs_[k].advance;
        lines_.push_back(line);
        line = next;
        lastSpace = std::string::npos;
      }
    }
  }
  // Empty input still yields one line, while a final newline adds no extra one.
  if (glyphs_.size() > line.first || lines_.empty()) finishLine(line, lastPx, fonts_.regular);
  return lines_;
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
  // The half pixel of slack keeps text that just fits from wrapping through rounding; 0 turns
  // wrapping off.
  const std::vector<Line>& lines = layout(runs, scale, wrap ? rect.size.x + 0.5f : 0, forceBold);
  float total = 0;
  for (const Line& l : lines) total += l.height;
  // Top of the block, in y-up pixels.
  float top = rect.max().y - (rect.size.y - total) * anchorY(anchor);
  for (const Line& l : lines) {
    float baseline = top - l.ascent;
    float pen = rect.min.x + (rect.size.x - l.width) * anchorX(anchor);
    for (size_t k = l.first; k < l.end; ++k) {
      const Glyph& g = glyphs_[k];
      if (g.cp != ' ') {
        GlyphQuad q = g.font->quad(g.cp, g.px, 0);
        // Glyph quads are y-down from the baseline.
        Rect r{{pen + q.p0.x, baseline - q.p1.y}, {q.p1.x - q.p0.x, q.p1.y - q.p0.y}};
        // The v coordinates are swapped because the rectangle is y-up while the glyph quad is
        // y-down.
        batch.quad(r, {q.uv0.x, q.uv1.y}, {q.uv1.x, q.uv0.y}, g.color, g.font->atlas(), true);
      }
      pen += g.advance;
    }
    top -= l.height;
  }
}

}  // namespace vorn::gl
