#include "platform/physics/capsule_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <new>

namespace vorn::physics_detail {
namespace {

float distance2ToBox(const btVector3& half, const btVector3& p) {
  float d2 = 0;
  for (int i = 0; i < 3; ++i) {
    float excess = std::abs(p[i]) - half[i];
    if (excess > 0) d2 += excess * excess;
  }
  return d2;
}

// Where along a + t d (t in [0, 1]) the segment comes closest to the box. Between the points where
// it crosses the planes of the faces, each axis is either within the box or beyond one face, so
// the squared distance is one parabola a piece: the least of the pieces' minima is exact.
float closestAlong(const btVector3& half, const btVector3& a, const btVector3& d) {
  std::array<float, 8> cuts{0, 1};
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (float side : {-1.0f, 1.0f})
      if (float t = (side * half[i] - a[i]) / d[i]; t > 0 && t < 1) cuts[n++] = t;
  }
  for (int i = 1; i < n; ++i)  // at most eight: sorted in place
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  float bestT = 0, best = FLT_MAX;
  for (int k = 0; k + 1 < n; ++k) {
    btVector3 mid = a + d * (0.5f * (cuts[k] + cuts[k + 1]));
    float num = 0, den = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(mid[i]) <= half[i]) continue;
      num += d[i] * (std::copysign(half[i], mid[i]) - a[i]);
      den += d[i] * d[i];
    }
    float t = den > 0 ? std::clamp(num / den, cuts[k], cuts[k + 1]) : cuts[k];
    if (float d2 = distance2ToBox(half, a + d * t); d2 < best) {
      best = d2;
      bestT = t;
    }
  }
  return bestT;
}

// The face the core leaves through by the shortest push, for a core that enters the box.
void shallowestFace(const btVector3& half, const btVector3& a, const btVector3& b, int& axis, float& side) {
  float least = FLT_MAX;
  for (int i = 0; i < 3; ++i)
    for (float s : {-1.0f, 1.0f})
      if (float push = half[i] - std::min(s * a[i], s * b[i]); push < least) {
        least = push;
        axis = i;
        side = s;
      }
}

// Contacts with the face on `axis` at `side`: the ends of the stretch of core over the face.
int faceContacts(const btVector3& half, const btVector3& a, const btVector3& d, int axis, float side,
                 float fallbackT, float radius, float reach, BoxContact out[2]) {
  float lo = 0, hi = 1;
  for (int j = 0; j < 3; ++j) {
    if (j == axis || d[j] == 0) continue;
    float t0 = (-half[j] - a[j]) / d[j], t1 = (half[j] - a[j]) / d[j];
    lo = std::max(lo, std::min(t0, t1));
    hi = std::min(hi, std::max(t0, t1));
  }
  if (lo > hi) lo = hi = fallbackT;  // rounding at the face's rim
  btVector3 normal(0, 0, 0);
  normal[axis] = side;
  const int ends = (hi - lo) * d.length() > 1e-4f ? 2 : 1;  // one for a core too short to lie on
  int n = 0;
  for (int end = 0; end < ends; ++end) {
    btVector3 p = a + d * (end ? hi : lo);
    float depth = side * p[axis] - half[axis] - radius;
    if (depth >= reach) continue;
    for (int j = 0; j < 3; ++j) p[j] = std::clamp(p[j], -half[j], half[j]);
    p[axis] = side * half[axis];
    out[n++] = {p, normal, depth};
  }
  return n;
}

// capsuleBoxContacts for a box with sharp edges.
int sharpBoxContacts(const btVector3& half, const btVector3& a, const btVector3& b, float radius, float reach,
                     BoxContact out[2]) {
  const btVector3 d = b - a;
  const float t = closestAlong(half, a, d);
  const btVector3 s = a + d * t;
  int outside = 0, axis = 0;
  for (int i = 0; i < 3; ++i)
    if (std::abs(s[i]) > half[i]) {
      ++outside;
      axis = i;
    }
  float side = s[axis] < 0 ? -1.0f : 1.0f;
  if (outside == 0) shallowestFace(half, a, b, axis, side);
  if (outside <= 1) return faceContacts(half, a, d, axis, side, t, radius, reach, out);
  // Beside an edge or a corner: one point, along the line between the closest points.
  btVector3 onBox = s;
  for (int i = 0; i < 3; ++i) onBox[i] = std::clamp(s[i], -half[i], half[i]);
  btVector3 gap = s - onBox;
  float distance = gap.length();
  if (distance - radius >= reach) return 0;
  out[0] = {onBox, gap / distance, distance - radius};
  return 1;
}

// Half the core of a capsule, or none for a sphere (a capsule with no length), and its radius.
btVector3 coreHalf(const btCollisionObjectWrapper& w, float& radius) {
  if (w.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    radius = static_cast<const btSphereShape*>(w.getCollisionShape())->getRadius();
    return btVector3(0, 0, 0);
  }
  auto* capsule = static_cast<const btCapsuleShape*>(w.getCollisionShape());
  radius = capsule->getRadius();
  return w.getWorldTransform().getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
}

// Bullet's side: one persistent manifold a pair, round shape first, as its sphere-box test keeps it.
class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                      const btCollisionObjectWrapper* w1, bool swapped)
      : btActivatingCollisionAlgorithm(ci, w0, w1), manifold_(ci.m_manifold), swapped_(swapped) {
    const btCollisionObject* capsule = (swapped ? w1 : w0)->getCollisionObject();
    const btCollisionObject* box = (swapped ? w0 : w1)->getCollisionObject();
    if (!manifold_ && m_dispatcher->needsCollision(capsule, box)) {
      manifold_ = m_dispatcher->getNewManifold(capsule, box);
      own_ = true;
    }
  }
  ~CapsuleBoxAlgorithm() override {
    if (own_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    if (!manifold_) return;
    const btCollisionObjectWrapper* cw = swapped_ ? w1 : w0;
    const btCollisionObjectWrapper* bw = swapped_ ? w0 : w1;
    auto* box = static_cast<const btBoxShape*>(bw->getCollisionShape());
    const btTransform& boxPose = bw->getWorldTransform();
    float radius = 0;
    btVector3 up = coreHalf(*cw, radius);
    btVector3 centre = cw->getWorldTransform().getOrigin();
    BoxContact found[2];
    int n = capsuleBoxContacts(box->getHalfExtentsWithMargin(), box->getMargin(), boxPose.invXform(centre + up),
                               boxPose.invXform(centre - up), radius, manifold_->getContactBreakingThreshold(),
                               found);
    result->setPersistentManifold(manifold_);
    // Bullet wants the normal and the point on the manifold's second body: the box in our own
    // manifold, maybe the capsule in one shared by a compound's parts.
    const bool boxSecond = manifold_->getBody1() == bw->getCollisionObject();
    for (int i = 0; i < n; ++i) {
      btVector3 normal = boxPose.getBasis() * found[i].normal;
      btVector3 point = boxPose(found[i].point);
      if (boxSecond)
        result->addContactPoint(normal, point, found[i].depth);
      else
        result->addContactPoint(-normal, point + normal * found[i].depth, found[i].depth);
    }
    if (own_ && manifold_->getNumContacts()) result->refreshContactPoints();
  }

  // Bullet's world sweeps fast bodies itself; a pair's own time of impact is never asked.
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (own_) manifolds.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
      void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
      return new (mem) CapsuleBoxAlgorithm(ci, w0, w1, m_swapped);
    }
  };

 private:
  btPersistentManifold* manifold_;
  bool own_ = false;
  bool swapped_;
};

// The dispatcher's pool holds blocks the size of its largest own algorithm.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

int capsuleBoxContacts(const btVector3& half, float margin, const btVector3& a, const btVector3& b,
                       float radius, float reach, BoxContact out[2]) {
  // Rounded by the margin: a box that much smaller against a capsule that much fatter.
  const btVector3 inner = half - btVector3(margin, margin, margin);
  const int n = sharpBoxContacts(inner, a, b, radius + margin, reach, out);
  for (int i = 0; i < n; ++i) out[i].point += out[i].normal * margin;
  return n;
}

void useCapsuleBoxContacts(btCollisionDispatcher& dispatcher) {
  static CapsuleBoxAlgorithm::CreateFunc straight, swapped;
  swapped.m_swapped = true;
  for (int round : {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &straight);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &swapped);
  }
}

}  // namespace vorn::physics_detail
