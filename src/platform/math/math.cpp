/*
 * Implements the rotation, interpolation, angle and smoothing helpers, plus hex colour unpacking
 * and a pose's inverse mapping. The functions share no state; a smoothDamp caller keeps the
 * velocity between steps. Public angles are in degrees and become radians only around the trig
 * calls. normalizeSafe returns an exact zero for tiny vectors, which the rotation builders test
 * for and turn into the identity.
 */
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vorn {

// Bits above the low 24 are ignored. 0xFF8000 gives r = 1, g = 128/255, about 0.502, and b = 0.
Color Color::hex(unsigned rgb, float a) {
  return Color(((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a);
}

namespace math {
namespace {
float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;  // fmod can round -tiny up to 360
  return r;
}
}  // namespace

Quat angleAxis(float angleDeg, const Vec3& axis) {
  Vec3 n = normalizeSafe(axis);
  if (n == kZero) return kIdentity;
  return glm::angleAxis(angleDeg * kDeg2Rad, n);
}

// The axes are unit vectors already: no normalising (it would give back the same bits).
Quat euler(float x, float y, float z) {
  // The rightmost factor acts first. eulerBasis and its readers depend on this order, so changing
  // it here breaks eulerAngles.
  return glm::angleAxis(y * kDeg2Rad, kUp) * glm::angleAxis(x * kDeg2Rad, kRight) *
         glm::angleAxis(z * kDeg2Rad, kForward);
}

namespace {
// q's basis and its pitch's sine: what each Euler angle is read from.
struct EulerBasis {
  Vec3 r, u, f;
  float sx;
  bool pole;  // looking straight up or down: roll and yaw share an axis; all of it goes in yaw
};

// With euler's order the forward column is (sin y cos x, -sin x, cos y cos x), so its negated y is
// the pitch's sine. Clamping keeps rounding from handing asin a value beyond 1. The pole begins
// about 0.26 degrees from vertical.
EulerBasis eulerBasis(const Quat& q) {
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = std::clamp(-m[2].y, -1.0f, 1.0f);
  return {m[0], m[1], m[2], sx, std::abs(sx) > 0.99999f};
}

// Near the pole cos x almost vanishes and f.x and f.z carry no usable heading, so yaw comes from
// the right axis, which is (cos y, 0, -sin y) at zero roll.
float yawOf(const EulerBasis& b) { return b.pole ? std::atan2(-b.r.z, b.r.x) : std::atan2(b.f.x, b.f.z); }
float rollOf(const EulerBasis& b) { return b.pole ? 0.0f : std::atan2(b.r.y, b.u.y); }
}  // namespace

Vec3 eulerAngles(const Quat& q) {
  const EulerBasis b = eulerBasis(q);
  return Vec3(wrap360(std::asin(b.sx) * kRad2Deg), wrap360(yawOf(b) * kRad2Deg), wrap360(rollOf(b) * kRad2Deg));
}
float yawAngle(const Quat& q) { return wrap360(yawOf(eulerBasis(q)) * kRad2Deg); }
float rollAngle(const Quat& q) { return wrap360(rollOf(eulerBasis(q)) * kRad2Deg); }

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = normalizeSafe(forward);
  if (f == kZero) return kIdentity;
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Forward parallel to up: any perpendicular will do; prefer keeping +X as right.
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    if (glm::dot(r, r) < 1e-12f) r = kRight;
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(Mat3(r, u, f)));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = normalizeSafe(from), b = normalizeSafe(to);
  if (a == kZero || b == kZero) return kIdentity;
  float d = glm::dot(a, b);
  if (d > 0.999999f) return kIdentity;
  // For opposite directions both 1 + d and the cross product below vanish, so a half turn about a
  // perpendicular axis is built instead; kUp serves when `from` lies along X.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(kRight, a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vec3 c = glm::cross(a, b);
  // For unit a and b, 1 + cos and sin normalise to the cosine and sine of half the angle, so no
  // trig is needed. At 90 degrees both are 1 and become 0.707.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat bb = glm::dot(a, b) < 0 ? -b : b;  // short way
  float d = glm::dot(a, bb);
  // Close to parallel, sin(th) nears zero and the weights below would divide by it, so a
  // normalised straight blend is used.
  if (d > 0.9995f) return glm::normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                              a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
  float th = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return glm::normalize(Quat(a.w * wa + bb.w * wb, a.x * wa + bb.x * wb, a.y * wa + bb.y * wb,
                             a.z * wa + bb.z * wb));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

float angle(const Quat& a, const Quat& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // The dot is the cosine of half the angle, hence the doubling. Anything under about 0.16 degrees
  // reports exactly 0, which rotateTowards takes as arrived.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float angle(const Vec3& a, const Vec3& b) {
  float la = length(a), lb = length(b);
  if (la < 1e-12f || lb < 1e-12f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDeg) {
  float a = angle(from, to);
  if (a == 0.0f) return to;
  return slerpUnclamped(from, to, std::min(1.0f, maxDeg / a));
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Color lerp(const Color& a, const Color& b, float t) {
  t = clamp01(t);
  return Color(lerpUnclamped(a.r, b.r, t), lerpUnclamped(a.g, b.g, t), lerpUnclamped(a.b, b.b, t),
               lerpUnclamped(a.a, b.a, t));
}
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float len = length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

// floor rounds down, so negative t lands in range too: repeat(-30, 360) is -30 + 360 = 330. len
// must be positive; rounding may return len itself.
float repeat(float t, float len) { return std::clamp(t - std::floor(t / len) * len, 0.0f, len); }

// From 350 to 10, -340 repeats to 20, the short way. Exactly half a turn gives +180.
float deltaAngle(float a, float b) {
  float d = repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float wrapAngle180(float a) {
  float r = std::fmod(a, 360.0f);
  if (r > 180.0f) r -= 360.0f;
  if (r < -180.0f) r += 360.0f;
  return r;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0.0f) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): smoothTime 0.5 and dt 0.1 give x = 0.4 and decay 0.670.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to the goal limits the speed. target then becomes the capped goal, so
  // the real one is saved for the overshoot test.
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (out > originalTarget)) {
    out = originalTarget;
    velocity = (out - originalTarget) / dt;
  }
  return out;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0.0f) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
  Vec3 goal = current - change;
  Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  Vec3 out = goal + (change + temp) * decay;
  // Positive when out lies beyond target as seen from current; it then lands on target with zero
  // velocity.
  if (glm::dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

float length(const Vec3& v) { return std::sqrt(glm::dot(v, v)); }
float distance(const Vec3& a, const Vec3& b) { return length(a - b); }
Vec3 normalizeSafe(const Vec3& v) {
  float l = length(v);
  return l > 1e-6f ? v / l : kZero;
}
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
  float n2 = glm::dot(normal, normal);
  if (n2 < 1e-12f) return v;
  return v - normal * (glm::dot(v, normal) / n2);
}
Vec3 clampMagnitude(const Vec3& v, float maxLength) {
  float l = length(v);
  return l > maxLength && l > 0.0f ? v * (maxLength / l) : v;
}

// Undoes transformPoint in reverse order: translation, rotation, scale. An axis scaled to 0 has no
// inverse and yields 0.
Vec3 Pose::inverseTransformPoint(const Vec3& p) const {
  Vec3 local = glm::inverse(rotation) * (p - position);
  auto safeDiv = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
  return Vec3(safeDiv(local.x, scale.x), safeDiv(local.y, scale.y), safeDiv(local.z, scale.z));
}

}  // namespace math
}  // namespace vorn
