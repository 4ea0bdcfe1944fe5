#include "platform/render/cull_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace vorn {

namespace {
uint64_t gPass = 0;
constexpr float kSqrt3 = 1.7320508f;

float largest(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void cullTogether(GameObject& root) {
  auto group = std::allocate_shared<CullGroup>(PoolAllocator<CullGroup>{}, root);
  static std::vector<Renderer*> found;  // kept, so that a car made in a frame allocates nothing
  root.getComponentsInChildren(found, true);
  group->members_.reserve(found.size());
  for (Renderer* r : found) {
    if (r->group_) r->group_->forget(*r);  // the innermost group made last wins
    group->members_.push_back({r, r->asMeshRenderer(), -1});
    r->group_ = group;
  }
}

CullGroup::CullGroup(GameObject& root) : root_(&root) {}

uint64_t CullGroup::beginPass() { return ++gPass; }

Frustum::Side CullGroup::side(const Renderer& r, const Frustum& frustum, uint64_t pass, size_t view, uint8_t& planes) {
  if (pass != pass_) {
    // Letting members go may drop the last hold on this group: keep it for this call.
    std::shared_ptr<CullGroup> keep = shared_from_this();
    pass_ = pass;
    known_ = 0;
    live_ = measure();
    if (r.group_.get() != this) return Frustum::Side::Crossing;
  }
  if (!live_) return Frustum::Side::Crossing;
  Frustum::Side whole;
  const uint8_t bit = static_cast<uint8_t>(1u << view);
  if (view >= kKeptViews) {
    whole = frustum.side(sphere_, planes);
  } else {
    if (!(known_ & bit)) {
      crossed_[view] = Frustum::kAllPlanes;
      sides_[view] = frustum.side(sphere_, crossed_[view]);
      known_ |= bit;
    }
    whole = sides_[view];
    planes = crossed_[view];
  }
  if (whole != Frustum::Side::Crossing) return whole;
  // The group crosses the view's edge: the member's own sphere about the same centre, much
  // smaller, may still lie wholly on one side of the planes the group crosses.
  const Frustum::Side own = frustum.side({sphere_.center, reachOf(r), stretch_ * r.groupOuter_ + slack_}, planes);
  return own == Frustum::Side::Crossing ? sideAboutOrigin(r, frustum, planes) : own;
}

// A sphere about the member's own origin, which its link's matrix gives: far smaller than one
// about the centre, and it needs no matrix of the member's own nor its world box.
Frustum::Side CullGroup::sideAboutOrigin(const Renderer& r, const Frustum& frustum, uint8_t& planes) const {
  const auto m = std::find_if(members_.begin(), members_.end(), [&](const Member& x) { return x.renderer == &r; });
  // Only a member below the centre has its lengths measured from a link of the group.
  if (m == members_.end() || m->node <= centre_) return Frustum::Side::Crossing;
  const float stretch = stretch_ * nodes_[m->node].stretch;
  const float reach = stretch * m->a;
  return frustum.side({r.transform().position(), reach + slack_, reach + kSqrt3 * stretch * m->b + slack_}, planes);
}

void CullGroup::letGo(Renderer& r) {
  if (r.group_.get() == this) r.group_.reset();
}

void CullGroup::forget(const Renderer& r) {
  std::erase_if(members_, [&](const Member& m) { return m.renderer == &r; });
}

void CullGroup::rebuild(const GameObject& root) {
  builtAt_ = root.transform().departureStamp();
  nodes_.clear();
  nodes_.push_back({&root.transform(), -1});
  // The node of a transform already on a chain, or -1 (a group holds a few dozen).
  auto index = [&](const Transform* t) {
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].transform == t) return static_cast<int>(i);
    return -1;
  };
  static std::vector<const Transform*> chain;  // kept between calls: no allocation in a frame
  std::erase_if(members_, [&](Member& m) {
    chain.clear();
    const Transform* t = &m.renderer->transform();
    for (; t && index(t) < 0; t = t->parent()) chain.push_back(t);
    if (!t) {
      letGo(*m.renderer);  // moved out from under the root
      return true;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const Transform* c = *it;
      const int parent = index(c->parent());
      nodes_.push_back({c, parent});
      ++nodes_[parent].children;
    }
    m.node = index(&m.renderer->transform());
    nodes_[m.node].holdsMember = true;
    return false;
  });
  // Down the single chain every member hangs from.
  centre_ = 0;
  for (bool down = true; down;) {
    down = false;
    const Node& n = nodes_[centre_];
    if (n.holdsMember || n.children != 1) break;
    for (size_t i = centre_ + 1; i < nodes_.size(); ++i)
      if (nodes_[i].parent == centre_) {
        centre_ = static_cast<int>(i);
        down = true;
        break;
      }
  }
}

bool CullGroup::measure() {
  const GameObject* root = root_.get();
  if (!root) {
    for (Member& m : members_) letGo(*m.renderer);
    members_.clear();
    nodes_.clear();
    return false;
  }
  if (nodes_.empty() || builtAt_ != root->transform().departureStamp()) {
    rebuild(*root);
    linksAt_ = 0;
  }

  // How far each link's space reaches from the centre: its offset, then its largest scale on
  // everything below (rotations never lengthen anything). They stand as they were while no
  // position or scale below the centre changed: the animation only turns the bones.
  const Transform& centre = *nodes_[centre_].transform;
  const bool linksKept = linksAt_ != 0 && centre.lengthsStamp() <= linksAt_;
  linksAt_ = Transform::currentStamp();
  // In a crowd each link and each member is a cache miss of its own: ask for them all at once
  // rather than one after the other.
  for (size_t i = 1; !linksKept && i < nodes_.size(); ++i) __builtin_prefetch(&nodes_[i].transform->localPosition());
  for (const Member& m : members_) __builtin_prefetch(m.renderer);
  for (size_t i = 1; !linksKept && i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    const Transform& t = *n.transform;
    if (t.localPosition() != n.position) {
      n.position = t.localPosition();
      n.length = glm::length(n.position);
    }
    if (t.localScale() != n.scale) {
      n.scale = t.localScale();
      n.largest = largest(n.scale);
    }
    if (static_cast<int>(i) == centre_) {
      n.offset = 0;
      n.stretch = 1;
      continue;
    }
    const Node& up = nodes_[n.parent];
    n.offset = up.offset + up.stretch * n.length;
    n.stretch = up.stretch * n.largest;
  }
  float inner = 0, outer = 0;
  roundThick_ = -1;
  for (Member& m : members_) {
    Renderer& r = *m.renderer;
    const Bounds local = r.localBounds();
    const bool reshaped = local.center != m.center || local.extents != m.extents;
    if (reshaped) {
      m.center = local.center;
      m.extents = local.extents;
      m.a = glm::length(m.center);
      m.b = glm::length(m.extents);
      m.thinnest = std::min({m.extents.x, m.extents.y, m.extents.z});
    }
    // With its links and its own bounds as they were, a member reaches as far as it did.
    if (reshaped || !linksKept) {
      const Node& n = nodes_[m.node];
      // A world box is the box round the turned box, which reaches sqrt(3) times the turned
      // box's radius from its centre.
      r.groupReach_ = n.offset + n.stretch * m.a;
      r.groupOuter_ = r.groupReach_ + kSqrt3 * n.stretch * m.b;
      m.thick = n.stretch * m.thinnest;
    }
    inner = std::max(inner, r.groupReach_);
    outer = std::max(outer, r.groupOuter_);
    if (m.mesh && hasCoarseMesh(m.mesh->mesh)) roundThick_ = std::max(roundThick_, m.thick);
  }
  // A point of the centre's space is stretched into the world by at most the largest scale of
  // each transform up the chain.
  stretch_ = 1;
  for (const Transform* t = &centre; t; t = t->parent()) {
    stretch_ *= largest(t->localScale());
  }
  sphere_.center = Vec3(centre.localToWorldMatrix()[3]);
  // Room for the rounding of the renderers' own matrices, which grows with the distance from
  // the origin.
  slack_ = 1e-4f * (1.0f + glm::length(sphere_.center) + stretch_ * outer);
  sphere_.inner = stretch_ * inner + slack_;
  sphere_.outer = stretch_ * outer + slack_;
  return true;
}

Frustum::Side CullGroup::sideOf(const Renderer& r, const Frustum& frustum, uint64_t pass, size_t view,
                                 uint8_t& planes) {
  return r.group_ ? r.group_->side(r, frustum, pass, view, planes) : Frustum::Side::Crossing;
}

const CullGroup* CullGroup::answering(const Renderer& r) {
  const CullGroup* g = r.group_.get();
  return g && g->live_ ? g : nullptr;
}

float CullGroup::reachOf(const Renderer& r) const { return stretch_ * r.groupReach_ + slack_; }

std::optional<bool> CullGroup::drawsCoarse(const Renderer& r, const Vec3& eye, float coarseBelow) {
  const CullGroup* g = answering(r);
  if (!g) return std::nullopt;
  return g->roundThick_ >= 0 && g->stretch_ * g->roundThick_ < coarseBelow * glm::distance(eye, g->sphere_.center);
}

bool CullGroup::centreWithin(const Renderer& r, const Vec3& eye, float distance) {
  const CullGroup* g = answering(r);
  return g && glm::distance(eye, g->sphere_.center) + g->reachOf(r) <= distance;
}

}  // namespace vorn
