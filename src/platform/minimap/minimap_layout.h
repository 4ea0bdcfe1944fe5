// Private to the minimap module.
// Where the minimap's icons go: a pure function from the hero's view and the marked objects to
// screen positions, so the layout is testable without a renderer.
#pragma once
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/math/math.h"

namespace vorn {

// The map's frame on the canvas (reference pixels of the 1920x1080 layout, origin bottom-left)
// and what it shows.
struct MinimapView {
  Vec2 centerPx{0, 0};
  float halfSizePx = 100.0f;  // the map is a square this far from its centre to each side
  float worldRadius = 60.0f;  // metres from the hero to each side
  Vec3 center{0, 0, 0};     // the hero's position
  float headingDeg = 0.0f;  // the view's yaw: this world direction points up on the map
};

struct MinimapIcon {
  ObjectRef object;
  std::string icon;
  Color color;
  Vec2 position{0, 0};  // canvas reference pixels from the bottom-left
  float rotation = 0;   // degrees, clockwise on screen
  float sizePx = 16;
  bool onEdge = false;  // clamped to the rim because it is out of range
};

struct MinimapSubject {
  ObjectRef object;
  Vec3 position;
  float yawDeg = 0;  // the object's heading
  std::string icon;
  Color color;
  float sizePx = 16;
  bool rotateWithObject = false;
  bool keepOnEdge = true;
};

// The icon of one subject, or false when it is out of range and not kept on the rim. Up on the
// map is the view's heading; an icon's rotation is its object's heading relative to that.
bool placeIcon(const MinimapView& view, const MinimapSubject& s, MinimapIcon& out);

}  // namespace vorn
