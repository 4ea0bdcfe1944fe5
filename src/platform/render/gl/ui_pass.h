// Private to the render/gl module.
// The 2D layers on top of the 3D picture: every UI canvas (images with fill, button looks,
// sliders' parts, rich text; the minimap shows itself as UI images), and the full-screen ad
// when one covers the game.
#pragma once
#include "platform/core/fwd.h"
#include "platform/render/gl/batch2d.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"

namespace vorn {
struct AdOverlay;
}  // namespace vorn

namespace vorn::gl {

class UiPass {
 public:
  UiPass(Batch2D& batch, TextPainter& text, TextureCache& textures)
      : batch_(batch), text_(text), textures_(textures) {}

  void drawCanvases(World& world, int width, int height);
  void drawAdOverlay(World& world, int width, int height);

 private:
  void drawNode(World& world, GameObject& obj, const Rect& rect, float scale);
  void drawOverlay(const AdOverlay& ad, int width, int height);

  Batch2D& batch_;
  TextPainter& text_;
  TextureCache& textures_;
};

}  // namespace vorn::gl
