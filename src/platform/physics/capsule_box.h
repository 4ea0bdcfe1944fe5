// Private to the physics module.
// Capsule against box in closed form, in Bullet's dispatcher in place of its general convex
// test (GJK, and EPA once the cores overlap): every body in a crowd stands on a box. A sphere is
// a capsule with no length: Bullet leaves sphere-box pairs to the same general test, where a
// box resting inside a trigger sphere (a car waiting at a traffic marker) runs EPA every step.
#pragma once
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace vorn::physics_detail {

// A contact in the box's frame: the point on the box's surface, the unit normal out of the box
// towards the capsule, and the distance between the surfaces along it (negative: overlapping).
struct BoxContact {
  btVector3 point, normal;
  float depth = 0;
};

// Contacts closer than `reach` between the box of half extents `half` (centred, axis-aligned),
// its edges rounded by `margin` as Bullet rounds them, and the capsule of `radius` whose core
// runs from `a` to `b`. A capsule lying on a face gets both ends of its core's stretch over the
// face, so that it rests on two points; otherwise one. Returns how many of `out` it wrote.
int capsuleBoxContacts(const btVector3& half, float margin, const btVector3& a, const btVector3& b,
                       float radius, float reach, BoxContact out[2]);

// Makes `dispatcher` take capsule-box and sphere-box pairs (either order) to capsuleBoxContacts.
void useCapsuleBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace vorn::physics_detail
