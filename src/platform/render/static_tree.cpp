#include "platform/render/static_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace vorn {

namespace {

constexpr uint32_t kLoose = ~0u;
// Still renderers are looked for every this many walks; one that joins has stood still at least
// that long.
constexpr uint32_t kScanEvery = 32;
constexpr uint32_t kLeavesPerNode = 4;
// Room for float rounding, relative to the figures compared: far more than a few float steps.
constexpr float kRoom = 1e-5f;

// The nearest and the furthest a point of `b` is from `eye`.
float nearest(const Bounds& b, const Vec3& eye) {
  return glm::length(glm::max(glm::abs(eye - b.center) - b.extents, Vec3(0)));
}
float furthest(const Bounds& b, const Vec3& eye) { return glm::length(glm::abs(eye - b.center) + b.extents); }

}  // namespace

bool StaticTree::holds(const Renderer& r) { return r.treeLeaf_ != kLoose; }

bool StaticTree::unchanged(const Leaf& l) {
  const MeshRenderer& r = *l.renderer;
  return r.isActiveAndEnabled() && r.visible_ == l.shown && !r.group_ && r.layerBit_ == l.layerBit && r.mesh == l.mesh &&
         r.center == l.center && r.size == l.size && r.isTransparent() == l.transparent &&
         r.drawsNothing() == l.drawsNothing && !l.transform->changedSince(l.stamp);
}

void StaticTree::letGoOfChanged() {
  for (uint32_t i = 0; i < leaves_.size(); ++i)
    if (leaves_[i].renderer && !unchanged(leaves_[i])) release(i);
}

void StaticTree::letGo(Renderer& r) {
  if (holds(r)) release(r.treeLeaf_);
}

void StaticTree::release(uint32_t leaf) {
  Leaf& l = leaves_[leaf];
  l.renderer->treeLeaf_ = kLoose;
  l.renderer = nullptr;
  ++gone_;
  // The boxes and layers above stay as they were: they still hold every leaf left.
  for (int n = l.node; n >= 0; n = nodes_[n].parent) {
    nodes_[n].fine.add(l.fine, -1);
    nodes_[n].coarse.add(l.coarse, -1);
    --nodes_[n].live;
  }
}

bool StaticTree::joins(const Renderer& r, uint64_t since) {
  // Its kept world box must be what bounds() would give now.
  return !holds(r) && !r.group_ && r.isActiveAndEnabled() && r.boundsKept_ && r.asMeshRenderer() &&
         !r.transform().changedSince(std::min(since, r.boundsStamp_)) && r.localBounds().center == r.local_.center &&
         r.localBounds().extents == r.local_.extents;
}

void StaticTree::takeStill(const std::vector<Renderer*>& all) {
  if (++calls_ % kScanEvery) return;
  const uint64_t since = lastScan_;
  lastScan_ = Transform::currentStamp();
  joining_.clear();
  for (Renderer* r : all)
    if (r && joins(*r, since)) joining_.push_back(const_cast<MeshRenderer*>(r->asMeshRenderer()));
  if (joining_.empty()) return;
  for (const Leaf& l : leaves_)
    if (l.renderer) joining_.push_back(l.renderer);
  build(joining_);
}

void StaticTree::build(std::vector<MeshRenderer*>& renderers) {
  leaves_.clear();
  nodes_.clear();
  gone_ = 0;
  for (MeshRenderer* r : renderers) {
    Leaf& l = leaves_.emplace_back();
    l.renderer = r;
    l.transform = &r->transform();
    l.stamp = r->boundsStamp_;
    l.box = r->world_;
    l.center = r->center;
    l.size = r->size;
    l.mesh = r->mesh;
    l.layerBit = r->layerBit_;
    l.shown = r->visible_;
    l.transparent = r->isTransparent();
    l.drawsNothing = r->drawsNothing();
    l.round = hasCoarseMesh(r->mesh) && !l.transparent;
    l.thinnest = std::min({l.box.extents.x, l.box.extents.y, l.box.extents.z});
    if (!l.drawsNothing) {
      const MeshData& fine = builtinMesh(r->mesh, false);
      const MeshData& coarse = builtinMesh(r->mesh, l.round);
      l.fine = {fine.triangleCount(), fine.vertexCount(), fine.vertexCount() / 3};
      l.coarse = {coarse.triangleCount(), coarse.vertexCount(), coarse.vertexCount() / 3};
    }
  }
  if (!leaves_.empty()) buildNode(0, static_cast<uint32_t>(leaves_.size()), -1);
  for (uint32_t i = 0; i < leaves_.size(); ++i) leaves_[i].renderer->treeLeaf_ = i;
  seen_.assign(leaves_.size(), 0);
}

int StaticTree::buildNode(uint32_t first, uint32_t count, int parent) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  Node n;
  n.first = first;
  n.count = count;
  n.parent = parent;
  n.live = static_cast<int>(count);
  Vec3 lo(INFINITY), hi(-INFINITY), centresLo(INFINITY), centresHi(-INFINITY);
  float thinLo = INFINITY;
  for (uint32_t i = first; i < first + count; ++i) {
    Leaf& l = leaves_[i];
    l.node = index;
    lo = glm::min(lo, l.box.min());
    hi = glm::max(hi, l.box.max());
    centresLo = glm::min(centresLo, l.box.center);
    centresHi = glm::max(centresHi, l.box.center);
    n.layers |= l.layerBit;
    n.reach = std::max(n.reach, glm::length(l.box.extents));
    if (l.round) {
      thinLo = std::min(thinLo, l.thinnest);
      n.thinHi = std::max(n.thinHi, l.thinnest);
    }
    n.fine.add(l.fine);
    n.coarse.add(l.coarse);
  }
  n.thinLo = n.thinHi < 0 ? 0 : thinLo;
  n.box = Bounds::fromMinMax(lo, hi);
  n.box.extents = n.box.extents * (1 + kRoom) + (glm::abs(n.box.center) + 1.0f) * kRoom;
  if (count > kLeavesPerNode) {
    // Halves at the median along the widest spread of the leaves' centres.
    const Vec3 spread = centresHi - centresLo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const uint32_t half = count / 2;
    std::nth_element(leaves_.begin() + first, leaves_.begin() + first + half, leaves_.begin() + first + count,
                     [axis](const Leaf& a, const Leaf& b) { return a.box.center[axis] < b.box.center[axis]; });
    n.left = buildNode(first, half, index);
    n.right = buildNode(first + half, count - half, index);
  }
  nodes_[index] = n;
  return index;
}

void StaticTree::look(const std::vector<CullView>& views, DrawCounts* counts) {
  std::fill(seen_.begin(), seen_.end(), 0);
  if (nodes_.empty()) return;
  for (const CullView& view : views) down(0, view, Frustum::kAllPlanes, counts);
}

void StaticTree::down(int index, const CullView& view, uint8_t planes, DrawCounts* counts) {
  const Node& n = nodes_[index];
  if (!n.live || !(n.layers & view.cullingMask)) return;
  if (planes && view.frustum.side(n.box, planes) == Frustum::Side::Outside) return;
  // Every leaf is in view once no plane is left to test and the view takes every layer here.
  const bool inView = !planes && !(n.layers & ~view.cullingMask);
  if (inView) {
    std::fill_n(seen_.begin() + n.first, n.count, uint8_t{1});
    if (!counts || countWhole(n, view, *counts)) return;
  }
  if (n.left >= 0) {
    down(n.left, view, planes, counts);
    down(n.right, view, planes, counts);
    return;
  }
  for (uint32_t i = n.first; i < n.first + n.count; ++i) lookAt(leaves_[i], seen_[i], view, !planes, counts);
}

void StaticTree::lookAt(Leaf& l, uint8_t& seen, const CullView& view, bool inFrustum, DrawCounts* counts) const {
  if (!l.renderer || !(l.layerBit & view.cullingMask)) return;
  if (!inFrustum && !view.frustum.intersects(l.box)) return;
  seen = 1;
  // What countDrawn (visibility.cpp) adds for a renderer in no group.
  if (!counts || !withinDrawDistance(view, l.box)) return;
  const Figures& f = l.round && drawnCoarse(view, l.box) ? l.coarse : l.fine;
  counts->triangles += f.triangles;
  counts->vertices += f.vertices;
  counts->approxPolygons += f.approxPolygons;
}

bool StaticTree::countWhole(const Node& n, const CullView& view, DrawCounts& counts) {
  const float near = nearest(n.box, view.eye), far = furthest(n.box, view.eye);
  // A leaf is kept while the distance to its centre less its extents' length is within the
  // draw distance: at most `far`, at least `near - reach`.
  if (near - n.reach - kRoom * (far + n.reach) > view.drawDistance) return true;
  if (far + kRoom * far > view.drawDistance) return false;
  // A round leaf is coarse where its thinnest half-size is below coarseBelow times its
  // centre's distance, which lies between `near` and `far`.
  const Figures* f = nullptr;
  if (n.thinHi < 0 || n.thinLo >= view.coarseBelow * far * (1 + kRoom))
    f = &n.fine;
  else if (n.thinHi < view.coarseBelow * near * (1 - kRoom))
    f = &n.coarse;
  if (!f) return false;
  counts.triangles += f->triangles;
  counts.vertices += f->vertices;
  counts.approxPolygons += f->approxPolygons;
  return true;
}

bool StaticTree::changes(std::vector<std::pair<Renderer*, bool>>& out) {
  const size_t before = out.size();
  for (size_t i = 0; i < leaves_.size(); ++i) {
    Leaf& l = leaves_[i];
    if (!l.renderer || (seen_[i] != 0) == l.shown) continue;
    l.shown = seen_[i] != 0;
    out.emplace_back(l.renderer, l.shown);
  }
  return out.size() > before;
}

}  // namespace vorn
