/*
 * Draws the 2D layers through one shared batch, each public method opening and closing its own
 * begin/end pair, so neither may be called inside the other's. drawCanvases() takes nodes and
 * their screen rects from the EventSystem and submits them in that list's order; within a node the
 * image goes before the text. drawAdOverlay() lays a panel out in fractions of the window, and to
 * cover the canvases it has to be called after them.
 */
#include "platform/render/gl/ui_pass.h"

#include <cmath>

#include "platform/ads/ads.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vorn::gl {

namespace {

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void UiPass::drawCanvases(World& world, int width, int height) {
  auto* events = world.service<EventSystem>();
  // The node list lives in the event system, so a world without one shows no canvases.
  if (!events) return;
  batch_.begin(width, height);
  for (const UiNode& node : events->nodes()) {
    if (!node.object || !node.canvas) continue;
    drawNode(world, *node.object, node.screen, node.canvas->scaleFactor());
  }
  batch_.end();
}

void UiPass::drawNode(World& world, GameObject& obj, const Rect& rect, float scale) {
  if (auto* image = obj.getComponent<Image>(); image && image->enabled()) {
    Color c = image->color;
    // The tint multiplies the image colour channel by channel: 0.8 under a tint of 0.5 gives 0.4.
    // A disabled button leaves the colour alone.
    if (auto* button = obj.getComponent<Button>(); button && button->enabled()) c = times(c, button->tint());
    GLuint tex = textures_.get(world, image->sprite);
    if (image->type == ImageType::Sliced) {
      for (const Image::Piece& p : image->slices(rect, scale))
        batch_.quad(p.rect, {p.uvMin.x, 1.0f - p.uvMin.y}, {p.uvMax.x, 1.0f - p.uvMax.y}, c, tex);
    } else {
      Vec2 uvMin, uvMax;
      image->visibleUv(uvMin, uvMax);
      // The rect and the UVs are cut together, so a partly filled image is cropped, not squeezed.
      // V is flipped because the image counts it from the bottom: 0 at the lower edge becomes 1,
      // the last row uploaded.
      batch_.quad(image->visibleRect(rect), {uvMin.x, 1.0f - uvMin.y}, {uvMax.x, 1.0f - uvMax.y}, c, tex);
    }
  }
  if (auto* text = obj.getComponent<Text>(); text && text->enabled() && !text->text.empty())
    text_.draw(batch_, text->runs(), rect, text->alignment, scale, true, text->fontStyle == FontStyle::Bold);
}

void UiPass::drawAdOverlay(World& world, int width, int height) {
  auto* ads = world.service<Ads>();
  if (!ads || !ads->covering()) return;
  auto ad = ads->overlay();
  if (!ad) return;
  batch_.begin(width, height);
  drawOverlay(*ad, width, height);
  batch_.end();
}

void UiPass::drawOverlay(const AdOverlay& ad, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Text sizes are given for a window 1080 high and follow the height alone: at 720 the factor is
  // 0.667 and the 64 headline comes out near 43 px.
  const float scale = h / 1080.0f;
  GLuint white = textures_.white();
  batch_.quad(Rect{{0, 0}, {w, h}}, {0, 0}, {1, 1}, Color(0.06f, 0.07f, 0.1f, 0.96f), white);
  Color accent = ad.kind == AdKind::Rewarded ? Color(0.98f, 0.75f, 0.2f, 1) : Color(0.3f, 0.7f, 1.0f, 1);
  batch_.quad(Rect{{w * 0.2f, h * 0.3f}, {w * 0.6f, h * 0.4f}}, {0, 0}, {1, 1}, Color(0.14f, 0.16f, 0.22f, 1),
              white);
  // The three texts sit in separate bands of the panel, which spans 0.3 to 0.7 of the height:
  // headline 0.5 to 0.66, message 0.36 to 0.48, advertiser 0.31 to 0.36.
  TextRun head{ad.headline, true, Color(1, 1, 1, 1), 64};
  text_.draw(batch_, {head}, Rect{{w * 0.2f, h * 0.5f}, {w * 0.6f, h * 0.16f}}, TextAnchor::MiddleCenter,
             scale);
  TextRun line{ad.message, false, Color(0.85f, 0.88f, 0.95f, 1), 36};
  text_.draw(batch_, {line}, Rect{{w * 0.2f, h * 0.36f}, {w * 0.6f, h * 0.12f}}, TextAnchor::MiddleCenter,
             scale);
  TextRun by{ad.advertiser, false, Color(0.6f, 0.65f, 0.75f, 1), 24};
  text_.draw(batch_, {by}, Rect{{w * 0.2f, h * 0.31f}, {w * 0.6f, h * 0.05f}}, TextAnchor::MiddleCenter,
             scale);
  if (ad.kind == AdKind::Rewarded) {
    batch_.quad(Rect{{0, 0}, {w, h * 0.012f}}, {0, 0}, {1, 1}, Color(1, 1, 1, 0.2f), white);
    // Clamped so the bar stays within its track; progress 0.25 in a window 1280 wide fills 320 px.
    batch_.quad(Rect{{0, 0}, {w * std::clamp(ad.progress, 0.0f, 1.0f), h * 0.012f}}, {0, 0}, {1, 1}, accent,
                white);
  }
  // The close button (its rect is normalised with the origin at the top left).
  const AdRect& b = ad.closeButton;
  // Flipped to y up, where the rect starts at its lower edge: y 0.02 and h 0.05 at height 1000
  // give a bottom of 930 and a top of 980, 20 below the window's edge.
  Rect close{{b.x * w, (1.0f - b.y - b.h) * h}, {b.w * w, b.h * h}};
  batch_.quad(close, {0, 0}, {1, 1}, Color(1, 1, 1, 0.9f), white);
  TextRun x{"X", true, Color(0.1f, 0.1f, 0.12f, 1), 40};
  text_.draw(batch_, {x}, close, TextAnchor::MiddleCenter, scale, false);
}

}  // namespace vorn::gl
