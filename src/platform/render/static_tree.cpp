#include "platform/render/static_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace vorn {

namespace {

constexpr uint32_t kLeavesPerNode = 4;
// Room for float rounding, relative to the figures compared: far more than a few float steps.
constexpr float kRoom = 1e-5f;

// The nearest and the furthest a point of `b` is from `eye`.
float nearest(const Bounds& b, const Vec3& eye) {
  return glm::length(glm::max(glm::abs(eye - b.center) - b.extents, Vec3(0)));
}
float furthest(const Bounds& b, const Vec3& eye) { return glm::length(glm::abs(eye - b.center) + b.extents); }

}  // namespace

void StaticTree::moved(size_t from, size_t to) {
  leafAt_[to] = leafAt_[from];
  if (holds(to)) watches_[leafAt_[to]].place = static_cast<uint32_t>(to);
}

bool StaticTree::unchanged(const Watch& w, Shown shown) const {
  const MeshRenderer& r = *w.renderer;
  return r.isActiveAndEnabled() && r.visible_ == (shown == kShown) && !r.group_ && r.layerBit_ == w.layerBit &&
         r.mesh == w.mesh && r.center == w.center && r.size == w.size && r.isTransparent() == w.transparent &&
         r.drawsNothing() == w.drawsNothing && !w.transform->changedSince(w.stamp);
}

void StaticTree::letGoOfChanged() {
  // Each leaf's renderer and transform are a miss of their own: asked for a few leaves ahead.
  constexpr uint32_t kAhead = 8;
  for (uint32_t i = 0; i < watches_.size(); ++i) {
    if (i + kAhead < watches_.size()) {
      const Watch& next = watches_[i + kAhead];
      const char* r = reinterpret_cast<const char*>(next.renderer);
      __builtin_prefetch(r);
      __builtin_prefetch(r + 64);
      __builtin_prefetch(r + 128);
      __builtin_prefetch(r + sizeof(MeshRenderer) - 1);
      __builtin_prefetch(next.transform);
      __builtin_prefetch(reinterpret_cast<const char*>(next.transform) + 63);
    }
    if (shown_[i] != kGone && !unchanged(watches_[i], shown_[i])) release(i);
  }
}

void StaticTree::letGo(size_t place) {
  if (holds(place)) {
    release(leafAt_[place]);
  } else if (leafAt_[place] == kWaiting) {
    leafAt_[place] = kLoose;
    --waiting_;
  }
}

void StaticTree::release(uint32_t leaf) {
  leafAt_[watches_[leaf].place] = kLoose;
  shown_[leaf] = kGone;
  ++gone_;
  // The boxes and layers above stay as they were: they still hold every leaf left.
  const Leaf& l = leaves_[leaf];
  for (int n = l.node; n >= 0; n = nodes_[n].parent) {
    nodes_[n].fine -= l.fine;
    nodes_[n].coarse -= l.coarse;
    --nodes_[n].live;
  }
}

bool StaticTree::joins(const Renderer& r, uint64_t since) const {
  // Its kept world box must be what bounds() would give now.
  return !r.group_ && r.isActiveAndEnabled() && r.boundsKept_ && r.asMeshRenderer() &&
         !r.transform().changedSince(std::min(since, r.boundsStamp_)) && r.localBounds().center == r.local_.center &&
         r.localBounds().extents == r.local_.extents;
}

void StaticTree::takeStill(const std::vector<Renderer*>& all) {
  // A slice a call, each renderer against the stamp of the last look at its slice, a round ago:
  // a frame never pays for the whole list.
  const uint32_t slice = calls_++ % kRound;
  const uint64_t since = lookedAt_[slice];
  lookedAt_[slice] = Transform::currentStamp();
  for (size_t i = all.size() * slice / kRound; i < all.size() * (slice + 1) / kRound; ++i)
    if (leafAt_[i] == kLoose && joins(*all[i], since)) {
      leafAt_[i] = kWaiting;
      ++waiting_;
    }
  // Built again at the end of a round where those waiting are a good share of the tree.
  if (slice != kRound - 1 || !waiting_ || waiting_ < leafCount() / 16) return;
  joining_.clear();
  for (size_t i = 0; i < all.size(); ++i)
    if (leafAt_[i] == kWaiting) {
      leafAt_[i] = kLoose;
      // Its kept box may have been made again since.
      if (joins(*all[i], UINT64_MAX)) joining_.push_back(const_cast<MeshRenderer*>(all[i]->asMeshRenderer()));
    }
  waiting_ = 0;
  for (uint32_t i = 0; i < watches_.size(); ++i)
    if (shown_[i] != kGone) joining_.push_back(watches_[i].renderer);
  build(joining_);
}

void StaticTree::added(size_t listCapacity) {
  // Room for the whole list as it grows, so that building the tree allocates in no frame the
  // list itself does not.
  if (leafAt_.capacity() < listCapacity) reserve(listCapacity);
  leafAt_.push_back(kLoose);
}

void StaticTree::reserve(size_t leaves) {
  leafAt_.reserve(leaves);
  joining_.reserve(leaves);
  watches_.reserve(leaves);
  leaves_.reserve(leaves);
  shown_.reserve(leaves);
  seen_.reserve(leaves);
  order_.reserve(leaves);
  nodes_.reserve(leaves);  // a node holds at least two leaves: fewer nodes than leaves
}

void StaticTree::build(std::vector<MeshRenderer*>& renderers) {
  watches_.clear();
  leaves_.clear();
  shown_.clear();
  nodes_.clear();
  gone_ = 0;
  for (MeshRenderer* r : renderers) {
    Watch& w = watches_.emplace_back();
    w.renderer = r;
    w.transform = &r->transform();
    w.stamp = r->boundsStamp_;
    w.center = r->center;
    w.size = r->size;
    w.mesh = r->mesh;
    w.layerBit = r->layerBit_;
    w.place = r->listIndex_;
    w.transparent = r->isTransparent();
    w.drawsNothing = r->drawsNothing();
    Leaf& l = leaves_.emplace_back();
    l.box = r->world_;
    l.layerBit = r->layerBit_;
    l.round = hasCoarseMesh(r->mesh) && !w.transparent;
    l.thinnest = std::min({l.box.extents.x, l.box.extents.y, l.box.extents.z});
    if (!w.drawsNothing) {
      l.fine = oneDraw(r->mesh, false);
      l.coarse = oneDraw(r->mesh, l.round);
    }
    shown_.push_back(r->visible_ ? kShown : kHidden);
  }
  order_.resize(leaves_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  if (!leaves_.empty()) buildNode(0, static_cast<uint32_t>(leaves_.size()), -1);
  // Into the tree's order in place, a cycle of the order at a time: the leaf at `i` is the one
  // that was at order_[i].
  for (uint32_t start = 0; start < order_.size(); ++start) {
    if (order_[start] == start) continue;
    const Watch watch = watches_[start];
    const Leaf leaf = leaves_[start];
    const Shown shown = shown_[start];
    uint32_t at = start;
    for (uint32_t from = order_[at]; from != start; at = from, from = order_[at]) {
      watches_[at] = watches_[from];
      leaves_[at] = leaves_[from];
      shown_[at] = shown_[from];
      order_[at] = at;
    }
    watches_[at] = watch;
    leaves_[at] = leaf;
    shown_[at] = shown;
    order_[at] = at;
  }
  for (uint32_t i = 0; i < watches_.size(); ++i) leafAt_[watches_[i].place] = i;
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
    Leaf& l = leaves_[order_[i]];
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
    n.fine += l.fine;
    n.coarse += l.coarse;
  }
  n.thinLo = n.thinHi < 0 ? 0 : thinLo;
  n.box = Bounds::fromMinMax(lo, hi);
  n.box.extents = n.box.extents * (1 + kRoom) + (glm::abs(n.box.center) + 1.0f) * kRoom;
  if (count > kLeavesPerNode) {
    // Halves at the median along the widest spread of the leaves' centres.
    const Vec3 spread = centresHi - centresLo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const uint32_t half = count / 2;
    std::nth_element(order_.begin() + first, order_.begin() + first + half, order_.begin() + first + count,
                     [&](uint32_t a, uint32_t b) { return leaves_[a].box.center[axis] < leaves_[b].box.center[axis]; });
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
  for (uint32_t i = n.first; i < n.first + n.count; ++i) lookAt(i, view, !planes, counts);
}

void StaticTree::lookAt(uint32_t leaf, const CullView& view, bool inFrustum, DrawCounts* counts) {
  const Leaf& l = leaves_[leaf];
  if (shown_[leaf] == kGone || !(l.layerBit & view.cullingMask)) return;
  if (!inFrustum && !view.frustum.intersects(l.box)) return;
  seen_[leaf] = 1;
  // What countDrawn (visibility.cpp) adds for a renderer in no group.
  if (!counts || !withinDrawDistance(view, l.box)) return;
  *counts += l.round && drawnCoarse(view, l.box) ? l.coarse : l.fine;
}

bool StaticTree::countWhole(const Node& n, const CullView& view, DrawCounts& counts) {
  const float near = nearest(n.box, view.eye), far = furthest(n.box, view.eye);
  // A leaf is kept while the distance to its centre less its extents' length is within the
  // draw distance: at most `far`, at least `near - reach`.
  if (near - n.reach - kRoom * (far + n.reach) > view.drawDistance) return true;
  if (far + kRoom * far > view.drawDistance) return false;
  // A round leaf is coarse where its thinnest half-size is below coarseBelow times its
  // centre's distance, which lies between `near` and `far`.
  const DrawCounts* f = nullptr;
  if (n.thinHi < 0 || n.thinLo >= view.coarseBelow * far * (1 + kRoom))
    f = &n.fine;
  else if (n.thinHi < view.coarseBelow * near * (1 - kRoom))
    f = &n.coarse;
  if (!f) return false;
  counts += *f;
  return true;
}

bool StaticTree::changes(std::vector<std::pair<Renderer*, bool>>& out) {
  const size_t before = out.size();
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i] == kGone || seen_[i] == (shown_[i] == kShown)) continue;
    shown_[i] = seen_[i] ? kShown : kHidden;
    out.emplace_back(watches_[i].renderer, seen_[i] != 0);
  }
  return out.size() > before;
}

}  // namespace vorn
