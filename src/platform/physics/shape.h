// Private to the physics module.
// A collider's shape as built into the world: scaled dimensions, the Bullet shape, and exact
// geometric tests (sphere overlap, point inside, closest point) done in our own code.
#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "platform/math/bounds.h"
#include "platform/physics/collider.h"

namespace vorn::physics_detail {

struct ShapeGeom {
  using Kind = Collider::Kind;
  Collider::Kind kind = Collider::Kind::Sphere;
  btVector3 half{0, 0, 0};    // box half extents
  float radius = 0;           // sphere / capsule radius
  float halfLength = 0;       // capsule: half the length of the straight part
  int axis = 1;               // capsule axis
  btVector3 offset{0, 0, 0};  // shape centre in the object's (unscaled) frame

  // Reads the collider's size, centre and its object's scale.
  static ShapeGeom of(const Collider& c, const Vec3& lossyScale);
  // The shape's centre pose in the world, from the collider's transform as it is now.
  btTransform poseOf(const Collider& c) const;
  std::unique_ptr<btCollisionShape> makeShape() const;
  bool operator==(const ShapeGeom& o) const;

  // `pose` is the shape's centre pose in world space.
  bool touchesSphere(const btTransform& pose, const btVector3& center, float r) const;
  bool contains(const btTransform& pose, const btVector3& p) const;
  // First entry of the ray (unit `dir`) within `maxT`; a ray starting inside misses.
  bool raycast(const btTransform& pose, const btVector3& from, const btVector3& dir, float maxT, float& t,
               btVector3& normal) const;
  btVector3 closestPoint(const btTransform& pose, const btVector3& p) const;
  Bounds bounds(const btTransform& pose) const;
};

}  // namespace vorn::physics_detail
