// Canvas: the root of a UI tree, scaling the 1920x1080 reference layout to the window.
//
// The scale factor blends the width and height ratios logarithmically (match 0.5 by
// default), so a 1280x720 window gives 2/3 and a narrower phone keeps controls readable.
// Canvases draw and take pointers in `sortingOrder` (higher on top).
#pragma once
#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace vorn {

class Canvas : public Component {
  VORN_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height

  // The window size in pixels (from the Input service; 1280x720 without one).
  Vec2 screenSize() const;
  // Screen pixels per reference unit.
  float scaleFactor() const;
  // The canvas' extent in reference units (screen size / scale factor).
  Vec2 size() const;
  // Whether this canvas has no canvas above it.
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;
};

}  // namespace vorn
