#include "platform/render/visibility.h"

#include <algorithm>
#include <memory>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/cull_group.h"
#include "platform/render/draw_counts.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace vorn {

namespace {

// `r` as a mesh renderer that draws, or nullptr.
const MeshRenderer* counted(const Renderer& r) {
  const MeshRenderer* mr = r.asMeshRenderer();
  return mr && takesPart(*mr) ? mr : nullptr;
}

}  // namespace

VisibilitySystem& VisibilitySystem::of(World& world) {
  if (auto* s = world.service<VisibilitySystem>()) return *s;
  return world.addService(std::make_shared<VisibilitySystem>());
}

void VisibilitySystem::add(Renderer& r) {
  r.listIndex_ = static_cast<uint32_t>(renderers_.size());
  r.layerBit_ = layerBit(r.gameObject().layer());
  renderers_.push_back(&r);
  still_.added(renderers_.capacity());
}

void VisibilitySystem::remove(Renderer& r) {
  if (r.listIndex_ >= renderers_.size() || renderers_[r.listIndex_] != &r) return;
  still_.letGo(r.listIndex_);
  renderers_[r.listIndex_] = nullptr;
  ++gaps_;
}

void VisibilitySystem::closeGaps() const {
  if (!gaps_) return;
  size_t n = 0;
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (Renderer* r = renderers_[i]) {
      r->listIndex_ = static_cast<uint32_t>(n);
      still_.moved(i, n);
      renderers_[n++] = r;
    }
  renderers_.resize(n);
  still_.cut(n);
  gaps_ = 0;
}
void VisibilitySystem::remove(Camera& c) { std::erase(cameras_, &c); }

void VisibilitySystem::readLayers() {
  const uint64_t changes = GameObject::layerChangeCount();
  if (changes == layersRead_) return;
  layersRead_ = changes;
  for (Renderer* r : renderers()) r->layerBit_ = layerBit(r->gameObject().layer());
}

const std::vector<Camera*>& VisibilitySystem::activeCameras() const {
  std::vector<Camera*>& out = activeCameras_;
  out.clear();
  // Insertion by depth, keeping registration order among equals (a handful of cameras).
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    // upper_bound lands after equal depths: cameras registered with depths 0, 1, 0 come out as
    // first, third, second.
    auto at = std::upper_bound(out.begin(), out.end(), c, [](Camera* a, Camera* b) { return a->depth < b->depth; });
    out.insert(at, c);
  }
  return out;
}

void VisibilitySystem::update() {
  takeViews(nullptr);
  walk(nullptr);
}

DrawCounts VisibilitySystem::updateCounting(const RenderSettings& settings) {
  takeViews(&settings);
  DrawCounts counts;
  return walk(&counts) ? count(settings) : counts;
}

DrawCounts VisibilitySystem::count(const RenderSettings& settings) {
  takeViews(&settings);
  DrawCounts counts;
  readLayers();
  still_.letGoOfChanged();
  still_.look(views_, &counts);
  const uint64_t pass = CullGroup::beginPass();
  for (size_t i = 0; i < renderers().size(); ++i)
    if (const MeshRenderer* mr = still_.holds(i) ? nullptr : counted(*renderers_[i])) look(*mr, mr, pass, &counts);
  return counts;
}

void VisibilitySystem::takeViews(const RenderSettings* settings) {
  views_.clear();
  for (Camera* c : activeCameras())
    views_.push_back(settings ? cullViewOf(*c, *settings) : CullView{c->frustum(), c->cullingMask});
}

bool VisibilitySystem::walk(DrawCounts* counts) {
  // Decide every change first: the reports may create or destroy renderers.
  Scratch<std::pair<Renderer*, bool>> changeList(changes_);
  std::vector<std::pair<Renderer*, bool>>& changes = *changeList;
  closeGaps();
  readLayers();
  still_.letGoOfChanged();
  still_.takeStill(renderers_);
  still_.look(views_, counts);
  const uint64_t pass = CullGroup::beginPass();
  for (size_t i = 0; i < renderers_.size(); ++i) {
    if (still_.holds(i)) continue;
    Renderer* r = renderers_[i];
    const bool seen = look(*r, counts ? counted(*r) : nullptr, pass, counts);
    if (seen != r->visible_) changes.emplace_back(r, seen);
  }
  if (still_.changes(changes))
    std::sort(changes.begin(), changes.end(), [](auto& a, auto& b) { return a.first->listIndex_ < b.first->listIndex_; });
  bool acted = false;
  for (auto& [r, seen] : changes) {
    r->visible_ = seen;
    acted = report(*r, seen) || acted;
  }
  return acted;
}

namespace {

// A renderer's world bounds, asked of it at most once however many tests want them.
class BoundsOnce {
 public:
  explicit BoundsOnce(const Renderer& r) : r_(r) {}
  const Bounds& operator()() {
    if (!known_) {
      b_ = r_.bounds();
      known_ = true;
    }
    return b_;
  }

 private:
  const Renderer& r_;
  Bounds b_;
  bool known_ = false;
};

// What `view` draws of `mr`, which is in its frustum (by its group's answer `side`, or by its own
// bounds when Crossing): keeps()' draw distance and drawnCoarse(), answered by the group where it
// can be, so a member of a group wholly in view and near enough is decided without its bounds
// (and its bones' matrices).
void countDrawn(const MeshRenderer& mr, const CullView& view, Frustum::Side side, BoundsOnce& bounds,
                DrawCounts& out) {
  if ((side == Frustum::Side::Crossing || !CullGroup::centreWithin(mr, view.eye, view.drawDistance)) &&
      !withinDrawDistance(view, bounds()))
    return;
  // Glass is drawn far to near mesh by mesh, never coarse. A character's parts turn coarse
  // together, as its group says, without their bounds.
  const bool coarse = hasCoarseMesh(mr.mesh) && !mr.isTransparent() && drawnCoarse(view, mr, bounds);
  out += oneDraw(mr.mesh, coarse);
}

}  // namespace

bool VisibilitySystem::look(const Renderer& r, const MeshRenderer* mr, uint64_t pass, DrawCounts* counts) const {
  if (!r.isActiveAndEnabled()) return false;
  const uint32_t bit = r.layerBit_;
  BoundsOnce bounds(r);
  bool seen = false;
  // Once seen, only a renderer being counted needs the other views.
  for (size_t i = 0; i < views_.size() && (mr || !seen); ++i) {
    const CullView& view = views_[i];
    if (!(view.cullingMask & bit)) continue;
    uint8_t planes = Frustum::kAllPlanes;
    const Frustum::Side side = CullGroup::sideOf(r, view.frustum, pass, i, planes);
    const bool in = side == Frustum::Side::Crossing ? view.frustum.intersects(bounds(), planes) : side == Frustum::Side::Inside;
    seen = seen || in;
    if (mr && in) countDrawn(*mr, view, side, bounds, *counts);
  }
  return seen;
}

bool VisibilitySystem::report(Renderer& r, bool visible) {
  GameObject& obj = r.gameObject();
  if (obj.destroying()) return false;
  bool acted = false;
  // By index: a report may add components to the object.
  for (size_t i = 0; i < obj.components().size(); ++i) {
    Component& c = *obj.components()[i];
    if (!c.hearsVisibility() || !c.created() || c.destroyed() || !c.enabled()) continue;
    acted = true;
    if (visible)
      c.onBecameVisible();
    else
      c.onBecameInvisible();
  }
  return acted;
}

}  // namespace vorn
