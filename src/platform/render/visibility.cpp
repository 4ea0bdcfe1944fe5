#include "platform/render/visibility.h"

#include <algorithm>
#include <memory>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/cull_group.h"
#include "platform/render/renderer.h"

namespace vorn {

VisibilitySystem& VisibilitySystem::of(World& world) {
  if (auto* s = world.service<VisibilitySystem>()) return *s;
  return world.addService(std::make_shared<VisibilitySystem>());
}

void VisibilitySystem::add(Renderer& r) {
  r.listIndex_ = renderers_.size();
  renderers_.push_back(&r);
}

void VisibilitySystem::remove(Renderer& r) {
  if (r.listIndex_ >= renderers_.size() || renderers_[r.listIndex_] != &r) return;
  renderers_[r.listIndex_] = nullptr;
  ++gaps_;
}

void VisibilitySystem::closeGaps() const {
  if (!gaps_) return;
  size_t n = 0;
  for (Renderer* r : renderers_)
    if (r) {
      r->listIndex_ = n;
      renderers_[n++] = r;
    }
  renderers_.resize(n);
  gaps_ = 0;
}
void VisibilitySystem::remove(Camera& c) { std::erase(cameras_, &c); }

const std::vector<Camera*>& VisibilitySystem::activeCameras() const {
  std::vector<Camera*>& out = activeCameras_;
  out.clear();
  // Insertion by depth, keeping registration order among equals (a handful of cameras).
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    auto at = std::upper_bound(out.begin(), out.end(), c, [](Camera* a, Camera* b) { return a->depth < b->depth; });
    out.insert(at, c);
  }
  return out;
}

void VisibilitySystem::update() {
  std::vector<View>& views = views_;
  views.clear();
  for (Camera* c : activeCameras()) views.push_back({c->frustum(), c->cullingMask});

  // Decide every change first: the reports may create or destroy renderers.
  Scratch<std::pair<Renderer*, bool>> changeList(changes_);
  std::vector<std::pair<Renderer*, bool>>& changes = *changeList;
  closeGaps();
  const uint64_t pass = CullGroup::beginPass();
  for (Renderer* r : renderers_) {
    bool seen = false;
    if (r->isActiveAndEnabled()) {
      uint32_t bit = layerBit(r->gameObject().layer());
      for (size_t i = 0; i < views.size() && !seen; ++i)
        seen = (views[i].mask & bit) && CullGroup::inFrustum(*r, views[i].frustum, pass, i);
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
