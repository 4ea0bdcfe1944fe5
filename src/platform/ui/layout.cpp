/*
 * Flattens the canvases' object trees into one list, parents before their children and lower
 * sortingOrder first. collectUi picks and sorts the root canvases, then a Walk for each descends
 * depth-first, handing every child its parent's rect in canvas units; pixels appear only in the
 * emitted node. An inactive object drops its whole subtree.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/core/object.h"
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
        // A disabled UiRect still lays its object out; enabled() matters only for the hit flag.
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
    // The canvas object takes the full canvas rect even if it carries a UiRect. Deeper down, at
    // scale 2, a rect with min 10 and size 100 is emitted as 20 and 200, while its children are
    // still laid out in 10 and 100.
    Rect r = depth == 0 ? parent : (rect ? rect->layoutIn(parent) : parent);
    out.push_back(UiNode{&obj, ObjectRef(&obj), Rect{r.min * scale, r.size * scale}, canvas, depth, hit});
    const Transform& t = obj.transform();
    for (size_t i = 0; i < t.childCount(); ++i) visit(t.child(i).gameObject(), r, depth + 1);
  }
};

}  // namespace

void collectUi(const std::vector<Canvas*>& canvases, std::vector<UiNode>& out) {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases)
    if (c->isActiveAndEnabled() && c->isRoot()) roots.push_back(c);
  // Stable, so canvases with equal sortingOrder keep their order from `canvases`.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) {
    Walk w{c, c->scaleFactor(), out};
    w.visit(c->gameObject(), Rect{{0, 0}, c->size()}, 0);
  }
}

}  // namespace vorn
