// The visibility system: the registry of renderers and cameras, and the once-a-frame test of
// every renderer's world bounds against every active camera's frustum.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fwd.h"

namespace vorn {

class Camera;
class Renderer;

class VisibilitySystem {
 public:
  // The world's system, added on first use (renderers register even before install()).
  static VisibilitySystem& of(World& world);

  void add(Renderer& r);
  void remove(Renderer& r);
  void add(Camera& c) { cameras_.push_back(&c); }
  void remove(Camera& c);

  // Updates every renderer's visible flag and reports each change to the components of its
  // object. A renderer that stops taking part (disabled, its object deactivated) while visible
  // reports becoming invisible.
  void update();

  // Active and enabled cameras, lowest depth first.
  std::vector<Camera*> activeCameras() const;
  // Every live renderer (registration order).
  const std::vector<Renderer*>& renderers() const;

 private:
  static void report(Renderer& r, bool visible);
  void compact() const;
  // A removed renderer leaves a hole, closed at the next read: removing all of a big scene's
  // renderers one by one costs no more than one pass over them.
  mutable std::vector<Renderer*> renderers_;
  mutable size_t holes_ = 0;
  std::vector<Camera*> cameras_;
};

}  // namespace vorn
