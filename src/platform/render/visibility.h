// The visibility system: the registry of renderers and cameras, and the once-a-frame test of
// every renderer's world bounds against every active camera's frustum.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fwd.h"
#include "platform/render/frustum.h"

namespace vorn {

class Camera;
class Renderer;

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

  // Active and enabled cameras, lowest depth first (refreshed by each call).
  const std::vector<Camera*>& activeCameras() const;
  // Every live renderer (registration order).
  const std::vector<Renderer*>& renderers() const {
    closeGaps();
    return renderers_;
  }

 private:
  static void report(Renderer& r, bool visible);
  void closeGaps() const;
  mutable std::vector<Renderer*> renderers_;
  mutable size_t gaps_ = 0;
  std::vector<Camera*> cameras_;
  // Working storage of update(), kept so that a steady frame allocates nothing.
  struct View {
    Frustum frustum;
    uint32_t mask;
  };
  mutable std::vector<Camera*> activeCameras_;
  std::vector<View> views_;
  std::vector<std::pair<Renderer*, bool>> changes_;
};

}  // namespace vorn
