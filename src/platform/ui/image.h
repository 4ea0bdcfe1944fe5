// Image: a coloured, optionally textured rect; `Filled` images show only `fillAmount` of it.
// `Sliced` images keep their sprite's corners at a fixed size however the rect is stretched
// (rounded panels and buttons): the outer `sliceBorder` of the sprite on each side (a fraction
// of it) is drawn `cornerSize` reference pixels wide, and the middle stretches.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace vorn {

enum class ImageType { Simple, Filled, Sliced };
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
  float sliceBorder = 0.25f;   // Sliced: the share of the sprite on each side that is corner
  float cornerSize = 24;       // Sliced: the corners' size in reference pixels

  float fill() const;
  // The visible part of `full` (the whole rect unless Filled).
  Rect visibleRect(const Rect& full) const;
  // Texture coordinates (min, max) of the visible part, 0..1 over the whole sprite.
  void visibleUv(Vec2& uvMin, Vec2& uvMax) const;
  // A Sliced image as up to nine pieces of `full` (screen pixels, `scale` of them to a
  // reference pixel), each with the part of the sprite it shows; corners never overlap.
  struct Piece {
    Rect rect;
    Vec2 uvMin, uvMax;
  };
  struct Pieces {
    std::array<Piece, 9> at;
    size_t count = 0;
    const Piece* begin() const { return at.data(); }
    const Piece* end() const { return at.data() + count; }
    size_t size() const { return count; }
    const Piece& operator[](size_t i) const { return at[i]; }
  };
  Pieces slices(const Rect& full, float scale) const;

  void reflect(Reflector& r) override;
};

}  // namespace vorn
