// Private to the physics module.
// The Bullet side of the physics service: the dynamics world and our records of what is in it.
// Private to the physics module (nothing outside src/platform/physics sees Bullet).
#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape.h"

namespace vorn {
class Physics;
}

namespace vorn::physics_detail {

// Bits in btCollisionObject::getUserIndex() of every object we add.
enum ObjectFlags : int {
  kTrigger = 1,
  kHasBody = 2,     // a rigid body or an object attached to one
  kDynamic = 4,     // a non-kinematic rigid body
  kBodyObject = 8,  // the btRigidBody itself (user pointer is a BodyRec)
  kNoShape = 16,    // a body with no solid collider: never reported by queries
};

struct BodyRec;

// A record hangs on its transform (the collider's, the body's object's) so that the sync's pass
// hears of the moves at or above it and visits only those records; a collider on its body's own
// object does not, its body's record answers for it. Records and their lists come from the
// core's pools: colliders come and go by the hundred.
struct SyncRecord : Pooled, TransformWatcher {
  explicit SyncRecord(bool body) : isBody(body) {}
  const bool isBody;
  bool queued = false;  // on the pass's list already
};

struct ColliderRec : SyncRecord {
  ColliderRec() : SyncRecord(false) {}
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, read here by each sync's pass
  Ref<Collider> ref;
  uint64_t serial = 0;
  BodyRec* body = nullptr;  // the rigid body it moves with, or null (static)
  bool onBodyObject = false;  // on the body's own object: nothing between them can move
  ShapeGeom geom;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;       // own object: static solids and all triggers
  btTransform local = btTransform::getIdentity();  // shape centre relative to its Bullet object
  int layer = 0;
  bool trigger = false;
  uint64_t poseStamp = 0;  // transform stamp when last placed (own object) or built into its body
  size_t index = 0;        // in Scene::colliders_

  btCollisionObject* worldObject() const;  // own object, or the body's
  btTransform worldPose() const { return worldObject()->getWorldTransform() * local; }
};

// Kinematic bodies are driven through this: Bullet reads the target and derives a velocity.
struct TargetMotionState : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodyRec : SyncRecord {
  BodyRec() : SyncRecord(true) {}
  Rigidbody* rb = nullptr;
  int id = 0;  // non-zero, shared by the body and its trigger objects (same-body pairs skip)
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  TargetMotionState motion;
  std::vector<ColliderRec*, PoolAllocator<ColliderRec*>> solids;  // in compound child order
  std::vector<ColliderRec*, PoolAllocator<ColliderRec*>> triggers;
  btTransform com = btTransform::getIdentity();  // body frame relative to the object's pose
  Vec3 scale{1, 1, 1};  // the object's world scale when its colliders last all fitted
  int partsOffObject = 0;  // its colliders below its object, not on it
  int layer = 0;
  bool kinematic = false;
  uint64_t syncedStamp = 0;
  bool movePending = false, rotatePending = false;
  Vec3 moveTarget{0, 0, 0};
  Quat rotateTarget{1, 0, 0, 0};
  // The transform when the move was asked for: a placing after that call wins over the move.
  Vec3 moveFrom{0, 0, 0};
  Quat rotateFrom{1, 0, 0, 0};
  btTransform preStep = btTransform::getIdentity();  // for frozen axes
};

class Scene {
 public:
  explicit Scene(Physics& owner);
  ~Scene();

  btDiscreteDynamicsWorld& dynamics() { return *world_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }
  // The lock: true while Bullet steps. Changing the world then is a bug, stopped in every build.
  bool stepping = false;
  void checkUnlocked(const char* what) const;

  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& rb);
  void remove(Rigidbody& rb);
  void markChanged(Collider& c);
  // Re-applies mass, gravity, damping, constraints of a body already in the world.
  void applySettings(BodyRec& b);
  // Every object must be re-added (layer matrix or gravity changed).
  void refilterAll();

  // Before a step or a query: rebuilt shapes, layer changes, teleports of moved transforms.
  void sync();
  // Around the simulation step.
  void beforeStep();
  void afterStep();

  const std::vector<ColliderRec*>& colliders() const { return colliders_; }
  const std::vector<BodyRec*>& bodies() const { return bodies_; }
  // The collider that a Bullet object (and compound child index) stands for, or null.
  ColliderRec* colliderOf(const btCollisionObject* obj, int childIndex) const;

  // Trigger pairs seen at the last step, kept sorted by (serial a, serial b), a < b.
  struct Pair {
    uint64_t a, b;
    Ref<Collider> ca, cb;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  // Into `out` (cleared first).
  void collectTriggerPairs(std::vector<Pair>& out) const;
  std::vector<Pair> pairs;  // as of the last step
  void forgetPairs(uint64_t serial);

 private:
  void attach(ColliderRec& rec);
  void detach(ColliderRec& rec);
  // The only place a record's body is set; a record is watched unless on its body's object.
  void setBody(ColliderRec& rec, BodyRec* b);
  void buildBody(BodyRec& b);
  void destroyBody(BodyRec& b);
  void placeOwnObject(ColliderRec& rec);
  void addOwnObject(ColliderRec& rec);
  void removeOwnObject(ColliderRec& rec);
  void rebuildShape(ColliderRec& rec);
  // The records that may be stale: below a moved transform, or all of them after a layer change.
  void syncRecords(std::span<BodyRec* const> bodies, std::span<ColliderRec* const> colliders, bool layersChanged);
  void syncBody(BodyRec& b, bool layersChanged);
  // Places a body at once, its box in the broadphase with it.
  void teleport(btRigidBody& body, const btTransform& pose);
  void syncCollider(ColliderRec& rec, bool layersChanged);
  // After a teleport: whether any of the body's colliders may be off its transform.
  bool mayNotFit(const BodyRec& b) const;
  // A body's collider moved on the body (a child moved or re-parented, anything rescaled):
  // put it right.
  bool onBodyChanged(const ColliderRec& rec) const;
  bool fitsItsTransform(const ColliderRec& rec) const;
  void refit(ColliderRec& rec);
  void writeBack(BodyRec& b);
  void enforceFreezes(BodyRec& b);
  BodyRec* bodyFor(const Collider& c) const;
  int groupOf(int layer) const;
  int maskOf(int layer) const;

  Physics& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::vector<ColliderRec*> colliders_;
  std::vector<BodyRec*> bodies_;
  std::vector<ColliderRec*> dirty_;
  // Working storage of add and remove, kept between calls.
  std::vector<Collider*> childColliders_;
  std::vector<ColliderRec*> moving_;
  // Working storage of sync, kept between calls.
  std::vector<TransformWatcher*> movedWatchers_;
  std::vector<BodyRec*> movedBodies_;
  std::vector<ColliderRec*> movedColliders_;
  int nextBodyId_ = 1;
  uint64_t lastLayerCount_ = ~0ull;
};

}  // namespace vorn::physics_detail
