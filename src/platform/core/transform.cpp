#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace vorn {
namespace {
uint64_t gStamp = 0;
uint64_t gMatricesMade = 0;
uint64_t gDepartures = 0;
}

uint64_t Transform::currentStamp() { return gStamp; }
uint64_t Transform::matricesMade() { return gMatricesMade; }

Transform::~Transform() {
  if (listed_) std::erase(owner_->world().movedTransforms_, this);
}

void Transform::touch() {
  stamp_ = ++gStamp;
  if (watchedBelow_ && !listed_) {
    listed_ = true;
    owner_->world().movedTransforms_.push_back(this);
  }
  markDirty();
}

void Transform::watch(TransformWatcher& w) {
  w.nextWatcher = watchers_;
  watchers_ = &w;
  countWatchers(this, 1);
}

void Transform::unwatch(TransformWatcher& w) {
  for (TransformWatcher** p = &watchers_; *p; p = &(*p)->nextWatcher)
    if (*p == &w) {
      *p = w.nextWatcher;
      countWatchers(this, -1);
      return;
    }
}

void Transform::unlistOwnMove() {
  std::vector<Transform*>& moved = owner_->world().movedTransforms_;
  if (!listed_ || watchedBelow_ != 1 || moved.empty() || moved.back() != this) return;
  moved.pop_back();
  listed_ = false;
}

void Transform::countWatchers(Transform* from, int delta) {
  for (Transform* t = from; t; t = t->parent_) t->watchedBelow_ += delta;
}

void Transform::collectWatchers(std::vector<TransformWatcher*>& out) const {
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher) out.push_back(w);
  for (auto& c : children_)
    if (c->transform().watchedBelow_) c->transform().collectWatchers(out);
}

void Transform::noteDeparture() {
  const uint64_t stamp = ++gDepartures;
  for (Transform* t = this; t; t = t->parent_) t->departureStamp_ = stamp;
}

void Transform::noteLengths() {
  for (Transform* t = parent_; t; t = t->parent_) t->lengthsStamp_ = stamp_;
}

// A kept matrix is only ever below kept ones: a dirty transform's whole subtree is dirty, so the
// marking stops where it finds one.
void Transform::markDirty() {
  if (dirty_) return;
  dirty_ = true;
  for (auto& c : children_) c->transform().markDirty();
}

// Every moving bone's matrix is made here each frame: the local matrix and the product are built
// in place (flatten) instead of through two calls and their copies on the stack, which takes
// about a fifth off a moving rig's frame. The same operations in the same order: the same bits.
[[gnu::flatten]] void Transform::refresh() const {
  if (!dirty_) return;
  Mat4 local = math::Pose{localPosition_, localRotation_, localScale_}.matrix();
  if (parent_) {
    parent_->refresh();
    worldMatrix_ = parent_->worldMatrix_ * local;
    worldStamp_ = std::max(stamp_, parent_->worldStamp_);
  } else {
    worldMatrix_ = local;
    worldStamp_ = stamp_;
  }
  dirty_ = false;
  ++gMatricesMade;
}

// Up the chain only as far as the first kept record, which answers for itself and everything
// above it; no matrix is made for the question (physics asks it of every collider).
bool Transform::changedSince(uint64_t stamp) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (!t->dirty_) return t->worldStamp_ > stamp;
    if (t->stamp_ > stamp) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// An index past the end throws std::out_of_range.
Transform& Transform::child(size_t i) const { return children_.at(i)->transform(); }

int Transform::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->world().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : owner_->world().roots_;
  int from = siblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(item));
  ++owner_->world().hierarchyVersion_;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::find(std::string_view path) const {
  if (path.empty()) return nullptr;  // "A/" names no child
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts match nothing, so "/A", "A//B" and "A/" all give nullptr.
    if (part.empty() || (slash != std::string_view::npos && slash + 1 == path.size())) return nullptr;
    const Transform* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name() == part) {
        // The first child of that name is taken for good; a later namesake is not tried if the
        // rest of the path fails here.
        next = &c->transform();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  math::Pose world = worldPose();
  World& w = owner_->world();
  auto& from = parent_ ? parent_->children_ : w.roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == owner_; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  if (parent_) parent_->noteDeparture();
  if (watchedBelow_) {
    countWatchers(parent_, -static_cast<int>(watchedBelow_));
    countWatchers(parent, static_cast<int>(watchedBelow_));
  }
  parent_ = parent;
  (parent ? parent->children_ : w.roots_).push_back(std::move(self));
  ++w.hierarchyVersion_;
  if (worldPositionStays) {
    setPositionAndRotation(world.position, world.rotation);
    Vec3 ps = parent ? parent->lossyScale() : math::kOne;
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = Vec3(div(world.scale.x, ps.x), div(world.scale.y, ps.y), div(world.scale.z, ps.z));
  }
  touch();
  noteLengths();  // what arrives below a transform counts as a change of its lengths
  owner_->propagateActive(parent ? parent->owner_->activeInHierarchy() : true);
}

void Transform::setLocalPosition(const Vec3& p) {
  const bool moved = p != localPosition_;
  localPosition_ = p;
  touch();
  if (moved) noteLengths();
}
void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  touch();
}
void Transform::setLocalScale(const Vec3& s) {
  const bool stretched = s != localScale_;
  localScale_ = s;
  touch();
  if (stretched) noteLengths();
}

math::Pose Transform::worldPose() const {
  math::Pose p{localPosition_, localRotation_, localScale_};
  for (const Transform* t = parent_; t; t = t->parent_) {
    // Each ancestor applies scale, then rotation, then offset: a child at (1, 0, 0) under an
    // unrotated parent at (5, 0, 0) with scale 2 lands at (7, 0, 0).
    p.position = t->localPosition_ + t->localRotation_ * (t->localScale_ * p.position);
    p.rotation = t->localRotation_ * p.rotation;
    // Scales multiply per axis without regard to rotation, so the skew that a rotated child gets
    // under a non-uniform scale is not expressed here, though the matrix has it.
    p.scale = t->localScale_ * p.scale;
  }
  return p;
}

// From the kept world matrix: free for things that stand still. A moved transform's position is
// read off its parent's matrix without making its own: a moving object is often asked where it
// is and then turned (a thug facing the hero, a health bar facing the camera) before anyone wants
// its matrix, which would be made twice. The translation column of parent * local, summed in
// the product's own order, so it has the bits the matrix will have.
Vec3 Transform::position() const {
  if (!dirty_) return Vec3(worldMatrix_[3]);
  if (!parent_) return localPosition_;
  const Mat4& p = parent_->localToWorldMatrix();
  return Vec3(p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3]);
}
Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}
// The scale part of worldPose alone, in the same order (the physics asks it of every teleported body).
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = t->localScale_ * s;
  return s;
}
const Mat4& Transform::localToWorldMatrix() const {
  refresh();
  return worldMatrix_;
}

void Transform::setPosition(const Vec3& p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
  // keeps rounding errors from building up.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  touch();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

Vec3 Transform::transformPoint(const Vec3& p) const { return worldPose().transformPoint(p); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
  // Walk down from the root so non-uniform scales invert in the right order.
  if (!parent_) return math::Pose{localPosition_, localRotation_, localScale_}.inverseTransformPoint(p);
  return math::Pose{localPosition_, localRotation_, localScale_}.inverseTransformPoint(
      parent_->inverseTransformPoint(p));
}

// A local delta is turned by the object's rotation but not scaled, so its length is in world units
// either way.
void Transform::translate(const Vec3& delta, bool worldSpace) {
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& eulerDeg, bool worldSpace) {
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  Quat r = math::euler(eulerDeg);
  if (worldSpace)
    setRotation(r * rotation());
  else
    setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& up) {
  Vec3 d = worldPoint - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
  if (glm::dot(d, d) < 1e-12f) return;
  setRotation(math::lookRotation(d, up));
}

}  // namespace vorn
