// Private to the physics module.
// Conversions between engine math (GLM) and Bullet's types.
#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/transform.h"
#include "platform/math/math.h"

namespace vorn::physics_detail {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }
// Where a transform is in the world, unscaled.
inline btTransform poseOf(const Transform& t) { return toBt(t.position(), t.rotation()); }

}  // namespace vorn::physics_detail
