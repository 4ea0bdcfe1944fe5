/*
 * Replays recorded GUI calls in order as one 2D batch, labels through the text painter and the
 * rest as textured quads, so later calls cover earlier ones.
 */
#include "platform/render/gl/gui_painter.h"

namespace vorn::gl {

void paintGui(World& world, const std::vector<GuiCall>& calls, int width, int height, Batch2D& batch,
              TextPainter& text, TextureCache& textures) {
  batch.begin(width, height);
  for (const GuiCall& c : calls) {
    Rect r = c.rect.flippedY(static_cast<float>(height));  // GUI y runs down, the batch's up
    // Anything but a label needs a texture: an empty name or a failed lookup gives 0 and draws
    // nothing.
    if (c.kind == GuiCall::Kind::Label) {
      TextRun run{c.text, false, (c.style.textColor * c.color),
                  c.style.fontSize > 0 ? c.style.fontSize : 12};
      text.draw(batch, {run}, r, c.style.alignment, 1.0f, false);
    } else if (GLuint tex = c.texture.empty() ? 0 : textures.find(world, c.texture)) {
      batch.quad(r, {0, 1}, {1, 0}, c.color, tex);
    }
  }
  batch.end();
}

}  // namespace vorn::gl
