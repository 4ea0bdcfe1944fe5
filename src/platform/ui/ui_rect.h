// UiRect: where a UI object sits, as anchors, pivot and size on its parent's rect.
//
// Units are reference pixels of the 1920x1080 canvas; the canvas scales them to the window
// (see canvas.h). The layout follows the usual anchor model: the anchors pick a region of the
// parent (0..1 on each axis), the pivot is the point of this rect that `anchoredPosition`
// places relative to the anchors' reference point, and `sizeDelta` is added to the anchored
// region's size (so with equal anchors it is simply the size). The object's local scale (x, y)
// scales the rect about its pivot. Rotation is ignored for layout and hit tests.
#pragma once
#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace vorn {

class Canvas;

class UiRect : public Component {
  VORN_COMPONENT(UiRect)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  // Fixed-size rect anchored at one point of the parent (0..1), e.g. (1, 0) bottom-right.
  void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
  // Fills the parent, inset by `inset` reference pixels on every side.
  void stretch(float inset = 0);

  // Rect in the root canvas' reference units (origin bottom-left, y up).
  Rect canvasRect() const;
  // Rect in screen pixels (origin bottom-left, y up).
  Rect screenRect() const;
  // The root canvas above this object, or nullptr.
  Canvas* canvas() const;

  // The layout of one rect inside its parent's rect (both in the same units).
  Rect layoutIn(const Rect& parent) const;

  void reflect(Reflector& r) override;
};

// Rect of an object in reference units: its UiRect laid out in its parent's rect; an object
// without a UiRect passes its parent's rect through; a root canvas covers the whole screen.
Rect canvasRectOf(const GameObject& obj);
// The same in screen pixels (scaled by the root canvas above it, if any).
Rect screenRectOf(const GameObject& obj);
// A length or movement in screen pixels over `obj` in its root canvas' reference units (as it
// is without a canvas): a drag measured so is the same on a small phone and a 4K window.
Vec2 screenToCanvasUnits(const GameObject& obj, Vec2 screenPixels);

}  // namespace vorn
