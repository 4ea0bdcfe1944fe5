// A GameObject's placement: parent, ordered children, local and world position/rotation/scale.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/pool.h"
#include "platform/math/math.h"

namespace vorn {

using ObjectList = std::vector<std::unique_ptr<GameObject>, PoolAllocator<std::unique_ptr<GameObject>>>;

// Something that keeps its own copy of a transform's world pose (a physics record). While one
// hangs on a transform, a move of that transform or of one above it puts the moved transform on
// its world's list (World::takeMovedWatchers), so the copies are looked at only when they may be
// stale; a move of a transform with none below it costs one test of a count.
struct TransformWatcher {
  TransformWatcher* nextWatcher = nullptr;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Re-parents; by default the world placement is kept. nullptr makes it a root.
  void setParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform& child(size_t i) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isChildOf(const Transform& ancestor) const;
  // Descendant by path of names ("Arm/Hand"), or nullptr.
  Transform* find(std::string_view path) const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(math::euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
  void setEulerAngles(const Vec3& e) { setRotation(math::euler(e)); }

  Vec3 forward() const { return rotation() * math::kForward; }
  Vec3 right() const { return rotation() * math::kRight; }
  Vec3 up() const { return rotation() * math::kUp; }
  void setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

  // World pose of this transform (composed up the parent chain).
  math::Pose worldPose() const;
  // Kept until this transform or an ancestor changes (a change marks the subtree), so it is
  // made at most once per change however often it is asked: renderers ask every frame, and
  // most of a scene stands still.
  const Mat4& localToWorldMatrix() const;
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  void translate(const Vec3& delta, bool worldSpace = false);
  void rotate(const Vec3& eulerDeg, bool worldSpace = false);
  void lookAt(const Vec3& worldPoint, const Vec3& up = math::kUp);

  // Change stamps: every set bumps a global counter. A world pose changed after `stamp` if
  // this transform or an ancestor was set since then (physics uses this to spot teleports);
  // above a transform whose matrix is kept, the kept record answers.
  uint64_t changeStamp() const { return stamp_; }
  bool changedSince(uint64_t stamp) const;
  static uint64_t currentStamp();
  // World matrices made so far, all transforms together (benchmarks and tests watch the caching).
  static uint64_t matricesMade();
  // Changes whenever an object leaves this transform's subtree (re-parented away or destroyed),
  // so what is kept about the chains below it holds while this does.
  uint64_t departureStamp() const { return departureStamp_; }
  // The stamp of the newest set that changed the local position or scale of a transform below
  // this one (not its own, and never a rotation), so lengths kept along the chains below hold
  // while this does: an animated rig turns its bones every frame but does not stretch them.
  uint64_t lengthsStamp() const { return lengthsStamp_; }

  // A watcher stays on until taken off, at the latest before this transform goes.
  void watch(TransformWatcher& w);
  void unwatch(TransformWatcher& w);
  // For the one watcher on this transform when it made the last move itself (the physics writing
  // a body's pose back): with nothing else watching at or below, that move comes off the world's
  // list again, so nobody visits the watcher for it.
  void unlistOwnMove();

 private:
  friend class GameObject;
  friend class World;
  void touch();
  void markDirty();
  // Adds `delta` to the watcher counts of `from` and every transform above it.
  static void countWatchers(Transform* from, int delta);
  // The watchers here and in every subtree below that has one, into `out`.
  void collectWatchers(std::vector<TransformWatcher*>& out) const;
  // A child left: this transform and every ancestor take a new departure stamp.
  void noteDeparture();
  // A position or scale here changed: every transform above takes this one's stamp as its
  // lengthsStamp.
  void noteLengths();
  // Brings the kept world matrix and the newest stamp up the chain up to date.
  void refresh() const;

  // What marking a subtree and `changedSince` read sits beside the list of children, so a walk
  // of a rig reads one cache line per bone.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  ObjectList children_;
  mutable bool dirty_ = true;  // worldMatrix_ and worldStamp_ wait to be made again
  // Beside dirty_: a move reads both.
  bool listed_ = false;        // on the world's list of moved transforms
  uint32_t watchedBelow_ = 0;  // watchers on this transform and below it
  uint64_t stamp_ = 0;
  mutable uint64_t worldStamp_ = 0;  // the newest stamp of this transform and its ancestors
  uint64_t departureStamp_ = 0;
  uint64_t lengthsStamp_ = 0;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  TransformWatcher* watchers_ = nullptr;  // hanging on this transform
  mutable Mat4 worldMatrix_{1.0f};
};

}  // namespace vorn
