// The UI in draw order: every active element under the root canvases, with its screen rect.
// The first node is the bottom-most: the renderer draws the list in order (EventSystem::nodes
// lays it out afresh for the Render stage); the event system hit-tests it from the end.
#pragma once
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/ui/rect.h"

namespace vorn {

class Canvas;

struct UiNode {
  GameObject* object = nullptr;  // valid while `ref` is
  ObjectRef ref;
  Rect screen;              // screen pixels, origin bottom-left, y up
  const Canvas* canvas = nullptr;  // its root canvas
  int depth = 0;            // nesting below the canvas (the canvas itself is 0)
  bool hittable = false;    // takes pointers (a raycast-target image or text, or a handler)
};

// Appends the nodes of every root canvas of `canvases` (sorted by sortingOrder) to `out`.
void collectUi(const std::vector<Canvas*>& canvases, std::vector<UiNode>& out);

}  // namespace vorn
