/*
 * Turns a collider's settings and scale into plain dimensions, then works from those: a Bullet
 * shape for the world, and exact overlap, inside, closest point, bounds and ray tests.
 * ShapeGeom::of comes first, since the other methods read the fields it fills. The point and ray
 * tests bring their input into the shape's local frame through the centre pose, where the shape
 * sits at the origin, and turn resulting points and normals back to world space. Scale is already
 * in the dimensions, so a pose holds only rotation and translation.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/physics/convert.h"

namespace vorn::physics_detail {
namespace {

// Points less than this far below the surface count as outside in contains().
constexpr float kInsideEps = 1e-6f;

btVector3 axisVector(int axis) {
  btVector3 v(0, 0, 0);
  v[axis] = 1;
  return v;
}

// Closest point to `p` on the capsule's core segment, all in the shape's local frame.
btVector3 segmentPoint(const ShapeGeom& g, const btVector3& p) {
  btVector3 s(0, 0, 0);
  // std::clamp needs low <= high, which holds because of() never lets halfLength go below 0.
  s[g.axis] = std::clamp(p[g.axis], -g.halfLength, g.halfLength);
  return s;
}

}  // namespace

ShapeGeom ShapeGeom::of(const Collider& c, const Vec3& lossyScale) {
  ShapeGeom g;
  Vec3 s = glm::abs(lossyScale);
  g.kind = c.kind();
  // The offset keeps the sign of the scale, so a mirrored object mirrors its centre; the sizes
  // below use the absolute scale and stay non-negative.
  g.offset = toBt(lossyScale * c.center());
  switch (c.kind()) {
    case Collider::Kind::Box:
      g.half = toBt(glm::abs(static_cast<const BoxCollider&>(c).size()) * s * 0.5f);
      break;
    case Collider::Kind::Sphere:
      g.radius = std::abs(static_cast<const SphereCollider&>(c).radius()) * std::max({s.x, s.y, s.z});
      break;
    case Collider::Kind::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      g.axis = std::clamp(cap.direction(), 0, 2);
      // The round part takes the larger of the two cross scales. Radius 0.5 and height 2 along y
      // at scale (1, 2, 3) give radius 1.5 and half length 2 - 1.5 = 0.5. A height below the
      // diameter gives half length 0, which is a sphere.
      float across = std::max(s[(g.axis + 1) % 3], s[(g.axis + 2) % 3]);
      g.radius = std::abs(cap.radius()) * across;
      g.halfLength = std::max(std::abs(cap.height()) * s[g.axis] * 0.5f - g.radius, 0.0f);
      break;
    }
  }
  return g;
}

btTransform ShapeGeom::poseOf(const Collider& c) const {
  const Transform& t = c.transform();
  // The offset must not be scaled again here: of() has done it.
  return toBt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), offset);
}

// Exact float comparison: the same settings and scale give the same numbers, so Scene::sync can
// tell a mere move, which keeps the Bullet shape, from a resize, which rebuilds it.
bool ShapeGeom::operator==(const ShapeGeom& o) const {
  return kind == o.kind && half == o.half && radius == o.radius && halfLength == o.halfLength &&
         axis == o.axis && offset == o.offset;
}

std::unique_ptr<btCollisionShape> ShapeGeom::makeShape() const {
  switch (kind) {
    case Collider::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(half);
      float smallest = std::min({half.x(), half.y(), half.z()});
      // Thin boxes get a smaller margin: a smallest half extent of 0.1 gives 0.02, 0.2 or more
      // gives 0.04, and a flat box still gets 1e-4.
      box->setMargin(std::min(0.04f, std::max(smallest * 0.2f, 1e-4f)));
      return box;
    }
    case Collider::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
    case Collider::Kind::Capsule: {
      float r = std::max(radius, 1e-4f);
      // Bullet's capsule height runs between the centres of the end spheres, so the caps are not
      // included.
      float h = 2 * halfLength;
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
  }
  return nullptr;
}

btVector3 ShapeGeom::closestPoint(const btTransform& pose, const btVector3& p) const {
  btVector3 l = pose.invXform(p);
  // A point already inside the shape is its own closest point.
  btVector3 q = l;
  switch (kind) {
    case Kind::Box:
      for (int i = 0; i < 3; ++i) q[i] = std::clamp(l[i], -half[i], half[i]);
      break;
    case Kind::Sphere:
    case Kind::Capsule: {
      btVector3 core = kind == Kind::Capsule ? segmentPoint(*this, l) : btVector3(0, 0, 0);
      btVector3 d = l - core;
      // Passing this test means d is longer than zero, so normalizing it is defined even for
      // radius 0.
      if (d.length2() > radius * radius) q = core + d.normalized() * radius;
      break;
    }
  }
  return pose(q);
}

bool ShapeGeom::touchesSphere(const btTransform& pose, const btVector3& center, float r) const {
  btVector3 l = pose.invXform(center);
  switch (kind) {
    case Kind::Box: {
      float d2 = 0;
      for (int i = 0; i < 3; ++i) {
        // Only the axes on which the centre lies beyond a face add distance. Excesses of 3 and 4
        // give 25, which touches a sphere of radius 5; a centre inside the box gives 0.
        float excess = std::abs(l[i]) - half[i];
        if (excess > 0) d2 += excess * excess;
      }
      return d2 <= r * r;
    }
    case Kind::Sphere:
      return l.length2() <= (radius + r) * (radius + r);
    case Kind::Capsule:
      return (l - segmentPoint(*this, l)).length2() <= (radius + r) * (radius + r);
  }
  return false;
}

bool ShapeGeom::contains(const btTransform& pose, const btVector3& p) const {
  btVector3 l = pose.invXform(p);
  switch (kind) {
    case Kind::Box:
      return std::abs(l.x()) < half.x() - kInsideEps && std::abs(l.y()) < half.y() - kInsideEps &&
             std::abs(l.z()) < half.z() - kInsideEps;
    case Kind::Sphere:
      return l.length() < radius - kInsideEps;
    case Kind::Capsule:
      return (l - segmentPoint(*this, l)).length() < radius - kInsideEps;
  }
  return false;
}

Bounds ShapeGeom::bounds(const btTransform& pose) const {
  const btMatrix3x3& m = pose.getBasis();
  btVector3 c = pose.getOrigin();
  btVector3 e(0, 0, 0);
  switch (kind) {
    case Kind::Box:
      // Row i of the rotation, made absolute, gives the reach of the farthest corner along world
      // axis i. A unit cube turned 45 degrees about z reaches about 0.707 in x and y.
      for (int i = 0; i < 3; ++i) e[i] = m[i].absolute().dot(half);
      break;
    case Kind::Sphere:
      e = btVector3(radius, radius, radius);
      break;
    case Kind::Capsule: {
      btVector3 a = (m * axisVector(axis)).absolute() * halfLength;
      e = a + btVector3(radius, radius, radius);
      break;
    }
  }
  return {toVec(c), toVec(e)};
}

}  // namespace vorn::physics_detail

namespace vorn::physics_detail {
namespace {

// Compared with a single direction component in rayBox, but with a squared length in rayCylinder.
constexpr float kParallel = 1e-9f;

// Ray (local frame) against an axis-aligned box of half extents h.
bool rayBox(const btVector3& o, const btVector3& d, const btVector3& h, float maxT, float& t, btVector3& n) {
  float enter = -1e30f, exit = 1e30f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
    // them, else the other axes decide. This also avoids dividing by zero.
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(o[i]) > h[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t0 = (-h[i] - o[i]) * inv, t1 = (h[i] - o[i]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    // The ray is in the box once it has passed the last of the entry planes, so the largest t0
    // gives the distance and the face hit.
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
  }
  // A negative entry means the ray starts inside or the box is behind it. From x = -3 along +x
  // with half extent 1, enter is 2, exit is 4 and the normal is -x.
  if (axis < 0 || enter < 0 || enter > exit || enter > maxT) return false;
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

// Ray against a sphere at c; a ray starting inside misses.
bool raySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float maxT, float& t,
               btVector3& n) {
  btVector3 m = o - c;
  // Solves t*t + 2*b*t + k = 0, which relies on d having unit length. From 5 away, straight at
  // radius 1: b = -5, k = 24, disc = 1, hit = 4.
  float b = m.dot(d);
  float k = m.length2() - r * r;
  if (k < 0 || (b > 0 && k > 0)) return false;
  float disc = b * b - k;
  if (disc < 0) return false;
  float hit = -b - std::sqrt(disc);
  if (hit < 0 || hit > maxT) return false;
  t = hit;
  n = (m + d * hit) / r;
  return true;
}

// Ray against the capsule's round side (an infinite cylinder clipped to the core segment).
bool rayCylinder(const ShapeGeom& g, const btVector3& o, const btVector3& d, float maxT, float& t,
                 btVector3& n) {
  btVector3 op = o, dp = d;
  op[g.axis] = 0;
  dp[g.axis] = 0;
  // With the axis part removed dp is no longer a unit vector, so the quadratic keeps its factor a.
  // A ray along the axis can only enter through the caps.
  float a = dp.length2();
  if (a < kParallel) return false;
  float b = op.dot(dp);
  float c = op.length2() - g.radius * g.radius;
  float disc = b * b - a * c;
  if (disc < 0) return false;
  float hit = (-b - std::sqrt(disc)) / a;
  if (hit < 0 || hit > maxT) return false;
  float along = o[g.axis] + d[g.axis] * hit;
  // Entries past the straight part are left to the cap spheres.
  if (std::abs(along) > g.halfLength) return false;
  t = hit;
  n = (op + dp * hit) / g.radius;
  return true;
}

}  // namespace

bool ShapeGeom::raycast(const btTransform& pose, const btVector3& from, const btVector3& dir, float maxT,
                        float& t, btVector3& normal) const {
  btVector3 o = pose.invXform(from);
  btVector3 d = pose.getBasis().transpose() * dir;
  btVector3 n;
  bool hit = false;
  switch (kind) {
    case Kind::Box:
      hit = rayBox(o, d, half, maxT, t, n);
      break;
    case Kind::Sphere:
      hit = raySphere(o, d, btVector3(0, 0, 0), radius, maxT, t, n);
      break;
    case Kind::Capsule: {
      // A ray starting in the straight part may lie outside both cap spheres and would otherwise
      // report entering one from within.
      if (contains(pose, from)) return false;
      float best = maxT;
      btVector3 cap = btVector3(0, 0, 0);
      for (float side : {-1.0f, 1.0f}) {
        cap[axis] = side * halfLength;
        float tc;
        btVector3 nc;
        // Passing best as the limit lets a later test win only with a hit at least as near.
        if (raySphere(o, d, cap, radius, best, tc, nc)) {
          best = tc;
          n = nc;
          hit = true;
        }
      }
      float tc;
      btVector3 nc;
      if (rayCylinder(*this, o, d, best, tc, nc)) {
        best = tc;
        n = nc;
        hit = true;
      }
      // On a miss this leaves t at maxT, so callers must go by the return value.
      t = best;
      break;
    }
  }
  if (hit) normal = pose.getBasis() * n;
  return hit;
}

}  // namespace vorn::physics_detail
