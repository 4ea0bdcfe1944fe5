// The developer inspector (F1 in the window build): the object tree, the selected object's
// components and their reflected fields, editable in place, plus the renderer's counters.
#pragma once
#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/render/gl/render_stats.h"

namespace vorn::gl {

class Inspector {
 public:
  bool visible = false;
  // Draws the inspector's ImGui windows (between ImGui::NewFrame and ImGui::Render).
  void draw(World& world, const RenderStats& stats, float frameMs);
  ObjectRef selected() const { return selected_; }
  void select(ObjectRef o) { selected_ = o; }

 private:
  void drawTree(GameObject& obj);
  void drawSelection(GameObject& obj);
  ObjectRef selected_;
};

}  // namespace vorn::gl
