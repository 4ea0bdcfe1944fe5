/*
 * Works out rects by climbing the transform tree. canvasRectOf recurses up to a root canvas or the
 * topmost object, then lays out each UiRect in its parent's rect on the way back; screenRectOf
 * scales that result to pixels, and UiRect's own getters forward to these functions. Nothing is
 * cached, so each call walks the ancestors again.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(UiRect);

void UiRect::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotPoint;
}

void UiRect::stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  // sizeDelta is added to the parent's full size, so the inset counts twice: 10 on each side of a
  // parent 200 wide gives 200 - 20 = 180, centred by the pivot.
  sizeDelta = {-2 * inset, -2 * inset};
  pivot = {0.5f, 0.5f};
}

// On one axis, with a parent from 0 to 200, both anchors at 0.5, position 10, sizeDelta 100, pivot
// 0.5 and scale 1, the size is 100, the pivot lands at 110 and the rect starts at 60.
Rect UiRect::layoutIn(const Rect& parent) const {
  Vec2 aMin = parent.min + parent.size * anchorMin;
  Vec2 aMax = parent.min + parent.size * anchorMax;
  Vec3 s = transform().localScale();
  // A sizeDelta more negative than the anchored region, or a negative scale, would give a negative
  // size; it collapses to zero instead.
  Vec2 size = glm::max((aMax - aMin + sizeDelta) * Vec2(s.x, s.y), Vec2(0, 0));
  Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  return {pivotPos - size * pivot, size};
}

namespace {
Canvas* rootCanvasOf(const GameObject& obj) {
  Canvas* root = nullptr;
  // Starts at the object itself and climbs to the top without stopping at the first canvas, so the
  // outermost one wins.
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
  return root;
}
}  // namespace

Canvas* UiRect::canvas() const { return rootCanvasOf(gameObject()); }

Rect UiRect::canvasRect() const { return canvasRectOf(gameObject()); }

Rect UiRect::screenRect() const { return screenRectOf(gameObject()); }

void UiRect::reflect(Reflector& r) {
  r.field("anchorMin", anchorMin);
  r.field("anchorMax", anchorMax);
  r.field("anchoredPosition", anchoredPosition);
  r.field("sizeDelta", sizeDelta);
  r.field("pivot", pivot);
}

Rect canvasRectOf(const GameObject& obj) {
  // A nested canvas is not a root, so it falls through and is laid out like any other object.
  if (Canvas* c = obj.getComponent<Canvas>(); c && c->isRoot()) return {{0, 0}, c->size()};
  const Transform* parent = obj.transform().parent();
  if (!parent) {
    // A UI object outside any canvas lays out on the screen itself.
    const Screen& s = Screen::of(obj.world());
    Rect screen{{0, 0}, {static_cast<float>(s.width), static_cast<float>(s.height)}};
    const UiRect* own = obj.getComponent<UiRect>();
    return own ? own->layoutIn(screen) : screen;
  }
  Rect pr = canvasRectOf(parent->gameObject());
  const UiRect* own = obj.getComponent<UiRect>();
  return own ? own->layoutIn(pr) : pr;
}

}  // namespace vorn

namespace vorn {

Rect screenRectOf(const GameObject& obj) {
  Rect r = canvasRectOf(obj);
  const Canvas* c = rootCanvasOf(obj);
  // Without a canvas the rect was laid out on the screen and is already in pixels, hence the
  // factor 1.
  const float k = c ? c->scaleFactor() : 1.0f;
  return {r.min * k, r.size * k};
}

}  // namespace vorn

namespace vorn {

Vec2 screenToCanvasUnits(const GameObject& obj, Vec2 screenPixels) {
  const Canvas* c = rootCanvasOf(obj);
  const float k = c ? c->scaleFactor() : 1.0f;
  // At a scale of 2, a drag of 30 pixels is 15 units. A scale of zero cannot be divided by, so the
  // pixels come back unchanged.
  return k > 0 ? screenPixels / k : screenPixels;
}

}  // namespace vorn
