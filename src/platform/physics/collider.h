// Colliders: the shapes objects have in the physics world (box, sphere, capsule).
//
// A collider belongs to the nearest Rigidbody on its object or an ancestor and moves with it;
// without one it is static and follows its transform when game code moves it. Trigger
// colliders take no part in contacts; they report enter/stay/exit (see physics.h). A collider
// is in the world only while it is enabled on an active object. Sizes are in the object's
// local space and scale with its transform (a sphere by the largest axis scale).
#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace vorn {

class Rigidbody;
namespace physics_detail {
struct ColliderRec;
class Scene;
}  // namespace physics_detail

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule };

  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t) {
    isTrigger_ = t;
    changed();
  }
  // Surface friction against what it touches (0 slides freely, 1 grips); two surfaces in contact
  // grip by the product of theirs. A body whose colliders differ grips by the lowest.
  float friction() const { return friction_; }
  void setFriction(float f) {
    friction_ = f > 0 ? f : 0.0f;
    changed();
  }
  // Offset of the shape's centre from the object's pivot, in local space.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& c) {
    center_ = c;
    changed();
  }

  virtual Kind kind() const = 0;
  // World-space box around the shape as placed now.
  Bounds bounds() const;
  // The rigid body this collider moves with (nearest on the object or an ancestor), or null.
  Rigidbody* attachedRigidbody() const;
  // Closest point on the shape to `p` (p itself when inside), in world space.
  Vec3 closestPoint(const Vec3& p) const;
  // Order of creation, the order overlap queries report colliders in.
  uint64_t serial() const { return serial_; }

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 protected:
  // Tells the physics world to rebuild this shape before its next use.
  void changed();

 private:
  friend struct physics_detail::ColliderRec;
  friend class Physics;
  friend class physics_detail::Scene;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  Vec3 center_{0, 0, 0};
  uint64_t serial_;
  physics_detail::ColliderRec* rec_ = nullptr;
};

class BoxCollider : public Collider {
  VORN_COMPONENT(BoxCollider)

 public:
  Kind kind() const override { return Kind::Box; }
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& s) {
    size_ = s;
    changed();
  }
  void reflect(Reflector& r) override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  VORN_COMPONENT(SphereCollider)

 public:
  Kind kind() const override { return Kind::Sphere; }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }
  void reflect(Reflector& r) override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  VORN_COMPONENT(CapsuleCollider)

 public:
  enum Direction { kXAxis = 0, kYAxis = 1, kZAxis = 2 };
  Kind kind() const override { return Kind::Capsule; }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }
  // Full height, end cap to end cap (never less than twice the radius).
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h;
    changed();
  }
  // Local axis the capsule runs along: 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void setDirection(int d) {
    direction_ = d;
    changed();
  }
  void reflect(Reflector& r) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = kYAxis;
};

}  // namespace vorn
