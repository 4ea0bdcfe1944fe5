// The visibility system: the registry of renderers and cameras, and the once-a-frame test of
// every renderer's world bounds against every active camera's frustum. While the headless draw
// counts are wanted, the same walk counts what each camera draws, so each renderer's bounds and
// each group's sphere are asked once per view a frame. The renderers that stand still are
// decided a block at a time by a tree of boxes (static_tree.h).
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fwd.h"
#include "platform/render/culling.h"
#include "platform/render/frustum.h"
#include "platform/render/static_tree.h"

namespace vorn {

class Camera;
class MeshRenderer;
class Renderer;
struct DrawCounts;
struct RenderSettings;

class VisibilitySystem {
 public:
  // The world's system, added on first use (renderers register even before install()).
  static VisibilitySystem& of(World& world);

  void add(Renderer& r);
  // Leaves a gap that the next look at the list closes, keeping the order: tearing down a
  // scene of thousands of renderers stays linear.
  void remove(Renderer& r);
  void add(Camera& c) { cameras_.push_back(&c); }
  void remove(Camera& c);

  // Updates every renderer's visible flag and reports each change to the components of its
  // object. A renderer that stops taking part (disabled, its object deactivated) while visible
  // reports becoming invisible.
  void update();
  // The same, and what every active camera draws now (draw_counts.h), counted in the same walk
  // by the rules of culling.h. When a report reached a component that acts on reports (it may
  // have made, moved or hidden what is drawn), the counts are made again after the reports.
  DrawCounts updateCounting(const RenderSettings& settings);
  // What every active camera draws now, summed over the cameras; the flags are left alone.
  DrawCounts count(const RenderSettings& settings);

  // Active and enabled cameras, lowest depth first (refreshed by each call).
  const std::vector<Camera*>& activeCameras() const;
  // How many renderers the tree of those that stand still decides now (tests watch it).
  size_t stillRenderers() const { return still_.leafCount(); }
  // Every live renderer (registration order).
  const std::vector<Renderer*>& renderers() const {
    closeGaps();
    return renderers_;
  }

 private:
  // Whether a component that acts on reports got this one.
  static bool report(Renderer& r, bool visible);
  void closeGaps() const;
  // Reads every renderer's layer again when any object's layer changed since the last read:
  // the walk then need not touch the renderers' objects.
  void readLayers();
  // The active cameras' views, in activeCameras()' order; with no settings only the frustum and
  // the mask are filled in.
  void takeViews(const RenderSettings* settings);
  // Whether a view sees `r`; with `mr` (`r` itself, a mesh renderer that draws), adds what each
  // view draws of it to `counts`.
  bool look(const Renderer& r, const MeshRenderer* mr, uint64_t pass, DrawCounts* counts) const;
  // The flags' walk and its reports; with `counts`, counting as it goes. Whether a component
  // that acts on reports got one.
  bool walk(DrawCounts* counts);
  mutable std::vector<Renderer*> renderers_;
  mutable size_t gaps_ = 0;
  uint64_t layersRead_ = 0;  // GameObject::layerChangeCount() at the last readLayers()
  std::vector<Camera*> cameras_;
  mutable StaticTree still_;  // the renderers that stand still, decided a block at a time
  // Working storage of update(), kept so that a steady frame allocates nothing.
  mutable std::vector<Camera*> activeCameras_;
  std::vector<CullView> views_;
  std::vector<std::pair<Renderer*, bool>> changes_;
};

}  // namespace vorn
