// The minimap's background picture: the ground areas around the hero painted into a small RGBA
// image, turned and centred as the icons are (minimap_layout.h). A pure function, so what the map
// shows is testable without a renderer.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/math.h"
#include "platform/minimap/minimap_layout.h"

namespace vorn {

struct MinimapRect {
  Vec2 center{0, 0};    // world x, z
  Vec2 halfSize{1, 1};  // metres along the rect's own right and forward
  float yawDeg = 0;     // the rect's heading
  Color color{1, 1, 1, 1};
};

// Paints `rects` in order over `background` into `rgba` (side x side pixels, rows from the top,
// 4 bytes a pixel): the pixel at the centre is the view's centre, up is the view's heading, and
// the picture reaches view.worldRadius to each side. A pixel takes a rect's colour (blended by its
// alpha) when its centre lies inside the rect.
void paintMinimap(const MinimapView& view, const Color& background, std::span<const MinimapRect> rects, int side,
                  std::vector<uint8_t>& rgba);

}  // namespace vorn
