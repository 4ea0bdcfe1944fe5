#include "platform/render/visibility.h"

#include <algorithm>
#include <memory>

#include "platform/core/object.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace vorn {

VisibilitySystem& VisibilitySystem::of(World& world) {
  if (auto* s = world.service<VisibilitySystem>()) return *s;
  return world.addService(std::make_shared<VisibilitySystem>());
}

void VisibilitySystem::add(Renderer& r) {
  r.slot_ = renderers_.size();
  renderers_.push_back(&r);
}

void VisibilitySystem::remove(Renderer& r) {
  if (r.slot_ < renderers_.size() && renderers_[r.slot_] == &r) {
    renderers_[r.slot_] = nullptr;
    ++holes_;
  }
}

void VisibilitySystem::compact() const {
  if (holes_ == 0) return;
  size_t n = 0;
  for (Renderer* r : renderers_)
    if (r) {
      r->slot_ = n;
      renderers_[n++] = r;
    }
  renderers_.resize(n);
  holes_ = 0;
}

const std::vector<Renderer*>& VisibilitySystem::renderers() const {
  compact();
  return renderers_;
}
void VisibilitySystem::remove(Camera& c) { std::erase(cameras_, &c); }

std::vector<Camera*> VisibilitySystem::activeCameras() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void VisibilitySystem::update() {
  struct View {
    Frustum frustum;
    uint32_t mask;
  };
  std::vector<View> views;
  for (Camera* c : activeCameras()) views.push_back({c->frustum(), c->cullingMask});

  // Decide every change first: the reports may create or destroy renderers.
  compact();
  std::vector<std::pair<Renderer*, bool>> changes;
  for (Renderer* r : renderers_) {
    bool seen = false;
    if (r->isActiveAndEnabled()) {
      uint32_t bit = layerBit(r->gameObject().layer());
      Bounds b = r->bounds();
      for (const View& v : views)
        if ((v.mask & bit) && v.frustum.intersects(b)) {
          seen = true;
          break;
        }
    }
    if (seen != r->visible_) changes.emplace_back(r, seen);
  }
  for (auto& [r, seen] : changes) {
    r->visible_ = seen;
    report(*r, seen);
  }
}

void VisibilitySystem::report(Renderer& r, bool visible) {
  GameObject& obj = r.gameObject();
  if (obj.destroying()) return;
  // By index: a report may add components to the object.
  for (size_t i = 0; i < obj.components().size(); ++i) {
    Component& c = *obj.components()[i];
    if (!c.created() || c.destroyed() || !c.enabled()) continue;
    if (visible)
      c.onBecameVisible();
    else
      c.onBecameInvisible();
  }
}

}  // namespace vorn
