// Image: a coloured, optionally textured rect; `Filled` images show only `fillAmount` of it.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace vorn {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Component {
  VORN_COMPONENT(Image)
 public:
  Color color{1, 1, 1, 1};
  std::string sprite;          // texture name; empty draws a plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;          // 0: fills from the left (bottom); 1: from the right (top)
  float fillAmount = 1;        // read through fill(), which clamps to 0..1
  bool raycastTarget = true;   // takes pointers

  float fill() const;
  // The visible part of `full` (the whole rect unless Filled).
  Rect visibleRect(const Rect& full) const;
  // Texture coordinates (min, max) of the visible part, 0..1 over the whole sprite.
  void visibleUv(Vec2& uvMin, Vec2& uvMax) const;

  void reflect(Reflector& r) override;
};

}  // namespace vorn
