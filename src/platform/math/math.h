// Engine math conventions on top of GLM: left-handed, +Y up, +Z forward, degrees in the API.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// Colour as linear RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static Color hex(unsigned rgb, float a = 1.0f);
};
// Channel by channel: one colour tinted by another.
constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Quat kIdentity{1, 0, 0, 0};  // w, x, y, z

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
// The Euler angles (degrees, each in 0..360) that `euler` turns back into q.
Vec3 eulerAngles(const Quat& q);
// eulerAngles(q).y and .z alone, to the bit, without working out the other angles.
float yawAngle(const Quat& q);
float rollAngle(const Quat& q);
// Rotation of `angleDeg` about `axis` (normalised here).
Quat angleAxis(float angleDeg, const Vec3& axis);
// +Z onto forward, +Y as close to up as possible; a zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Shortest rotation taking direction `from` onto direction `to`.
Quat fromToRotation(const Vec3& from, const Vec3& to);
// Spherical interpolation along the short way, t clamped to 0..1.
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
// Rotates from `from` towards `to` by at most `maxDeg`.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDeg);
// Angle between two rotations in degrees.
float angle(const Quat& a, const Quat& b);
// Angle between two directions in degrees (0 when either is zero).
float angle(const Vec3& a, const Vec3& b);

float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped
float lerpUnclamped(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t);
Color lerp(const Color& a, const Color& b, float t);
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Signed difference b - a wrapped to -180..180.
float deltaAngle(float a, float b);
float lerpAngle(float a, float b, float t);
// Wraps an angle into -180..180 (inclusive of 180).
float wrapAngle180(float a);
float repeat(float t, float length);

// Critically damped spring towards target (smoothTime > 0; maxSpeed may be +inf).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt, float maxSpeed = 1e30f);

float length(const Vec3& v);
float distance(const Vec3& a, const Vec3& b);
// Unit vector, or zero for a (near-)zero vector.
Vec3 normalizeSafe(const Vec3& v);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 clampMagnitude(const Vec3& v, float maxLength);

// Rigid placement: position, rotation, scale, composed as T * R * S.
struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  // Inline: the world matrices of every moving bone are made from it each frame.
  Mat4 matrix() const {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
  }
  Vec3 transformPoint(const Vec3& p) const { return position + rotation * (scale * p); }
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation) * d; }
};

}  // namespace math
}  // namespace vorn
