/*
 * Flattens the canvas trees into one list, bottom-most element first. collectUi sorts the root
 * canvases, then a Walk descends each tree depth first, handing every child its parent's rect and
 * appending to the caller's list. Layout stays in the canvas' own units; scaling to screen pixels
 * happens only as a node is written.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

namespace {

struct Walk {
  const Canvas* canvas;
  float scale;
  std::vector<UiNode>& out;

  // Whether pointers stop at this object. Checks the type name first: cheaper than a cast
  // per component, and this runs over every UI object once a frame.
  static bool hittable(const GameObject& obj, const UiRect*& rect) {
    bool hit = false;
    for (const auto& up : obj.components()) {
      const Component* c = up.get();
      if (c->destroyed()) continue;
      std::string_view t = c->typeName();
      if (t == UiRect::kTypeName) {
        // The scan can't stop at the first hit, since the rect may come later; a disabled UiRect
        // still counts for layout.
        rect = static_cast<const UiRect*>(c);
      } else if (t == Image::kTypeName) {
        hit |= c->enabled() && static_cast<const Image*>(c)->raycastTarget;
      } else if (t == Text::kTypeName) {
        hit |= c->enabled() && static_cast<const Text*>(c)->raycastTarget;
      } else if (!hit && c->enabled() && dynamic_cast<const PointerHandler*>(c)) {
        hit = true;
      }
    }
    return hit;
  }

  void visit(GameObject& obj, const Rect& parent, int depth) {
    if (!obj.activeInHierarchy()) return;
    const UiRect* rect = nullptr;
    bool hit = hittable(obj, rect);
    // The canvas object keeps the full rect it was given, even if it has a UiRect.
    Rect r = depth == 0 ? parent : (rect ? rect->layoutIn(parent) : parent);
    // Pushed before its children, so they draw over it. At scale 0.5 a 100-wide rect is stored as
    // 50, while its children still lay out in 100.
    out.push_back(UiNode{&obj, ObjectRef(&obj), Rect{r.min * scale, r.size * scale}, canvas, depth, hit});
    const Transform& t = obj.transform();
    for (size_t i = 0; i < t.childCount(); ++i) visit(t.child(i).gameObject(), r, depth + 1);
  }
};

}  // namespace

void collectUi(const std::vector<Canvas*>& canvases, std::vector<UiNode>& out) {
  thread_local std::vector<Canvas*> rootsHome;
  Scratch<Canvas*> roots(rootsHome);
  // Insertion by sorting order, keeping registration order among equals (a handful of canvases).
  for (Canvas* c : canvases) {
    if (!c->isActiveAndEnabled() || !c->isRoot()) continue;
    // With orders 0, 0, 5 in place, another 0 goes in at index 2, after its equals.
    auto at = std::upper_bound(roots->begin(), roots->end(), c,
                               [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    roots->insert(at, c);
  }
  for (Canvas* c : *roots) {
    Walk w{c, c->scaleFactor(), out};
    w.visit(c->gameObject(), Rect{{0, 0}, c->size()}, 0);
  }
}

}  // namespace vorn
