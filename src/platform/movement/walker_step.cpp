#include "platform/movement/walker_step.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 sanitize(const Vec3& v) { return finite(v) ? v : Vec3(0); }
Vec3 alongUp(const Vec3& v, const Vec3& up) { return up * glm::dot(v, up); }
Vec3 acrossUp(const Vec3& v, const Vec3& up) { return v - alongUp(v, up); }
bool airborne(WalkerMode m) { return m != WalkerMode::Grounded && m != WalkerMode::Sliding; }

// The physics may have changed what the walker asked for: a ceiling stops a rise, the engine's
// gravity pulls while the body's flag is on, a wall stops a fling, an impulse or a collision
// shoves. Shoves become momentum; a stop takes only momentum away, never the movement velocity,
// so pushing into a wall and letting go never bounces off it.
void readBack(WalkerState& s, const WalkerInput& in, const Vec3& up) {
  if (!finite(in.bodyVelocity)) return;
  if (airborne(s.mode)) s.momentum += up * glm::dot(in.bodyVelocity - s.velocity, up);
  Vec3 change = acrossUp(in.bodyVelocity - s.velocity, up);
  if (glm::dot(change, change) < 1e-6f) return;
  if (glm::dot(change, acrossUp(s.velocity, up)) >= 0) {
    s.momentum += change;
    return;
  }
  Vec3 h = acrossUp(s.momentum, up);
  float len = math::length(h);
  if (len < 1e-4f) return;
  Vec3 dir = h / len;
  float blocked = glm::dot(s.velocity, dir) - glm::dot(in.bodyVelocity, dir);
  if (blocked > 0) s.momentum -= dir * std::min(blocked, len);
}

// Whether the probed ground holds the walker in this step.
bool touchesGround(const WalkerState& s, const WalkerInput& in, const Vec3& up, const WalkerSettings& cfg) {
  const GroundProbe& g = in.ground;
  if (!g.hit || !std::isfinite(g.distance) || s.mode == WalkerMode::Jumping) return false;
  float vertical = glm::dot(s.momentum, up);
  if (!airborne(s.mode)) return vertical <= 1e-3f && g.distance <= cfg.groundSnapDistance;
  if (vertical > 1e-3f) return false;  // still rising: passing a ledge on the way up
  // Lands when the feet would reach the ground within this step.
  return g.distance <= cfg.groundSkin + std::max(0.0f, -vertical * in.dt);
}

bool tooSteep(const Vec3& normal, const Vec3& up, const WalkerSettings& cfg) {
  return math::angle(normal, up) > cfg.slopeLimit;
}

void updateMomentum(WalkerState& s, const WalkerInput& in, const Vec3& up, const Vec3& normal,
                    const WalkerSettings& cfg) {
  float dt = in.dt;
  Vec3 vertical = alongUp(s.momentum, up);
  Vec3 horizontal = s.momentum - vertical;
  switch (s.mode) {
    case WalkerMode::Grounded:
      s.momentum = math::moveTowards(horizontal, Vec3(0), cfg.groundFriction * dt);
      break;
    case WalkerMode::Sliding: {
      // Gravity along the slope; nothing pushes into it.
      Vec3 m = s.momentum + math::projectOnPlane(-up * cfg.gravity, normal) * dt;
      float into = glm::dot(m, normal);
      if (into < 0) m -= normal * into;
      s.momentum = math::moveTowards(m, Vec3(0), cfg.airFriction * dt);
      break;
    }
    case WalkerMode::Jumping: {
      // The held rise speed is what the body keeps after the physics' own gravity has pulled on
      // it in this step, so a jump is as high with the body's gravity flag on as with it off.
      float pull = std::isfinite(in.bodyGravity) ? std::max(0.0f, in.bodyGravity) * dt : 0.0f;
      s.momentum = math::moveTowards(horizontal, Vec3(0), cfg.airFriction * dt) + up * (cfg.jumpSpeed + pull);
      break;
    }
    default: {
      float v = glm::dot(vertical, up);
      float own = std::isfinite(in.bodyGravity) ? cfg.gravity - std::max(0.0f, in.bodyGravity) : cfg.gravity;
      v -= std::max(0.0f, own) * dt;
      v = std::max(v, -cfg.maxFallSpeed);
      s.momentum = math::moveTowards(horizontal, Vec3(0), cfg.airFriction * dt) + up * v;
      break;
    }
  }
}

void updateMoveVelocity(WalkerState& s, const WalkerInput& in, const Vec3& up, const Vec3& normal,
                        const WalkerSettings& cfg) {
  Vec3 dir = math::clampMagnitude(acrossUp(sanitize(in.moveDirection), up), 1.0f);
  Vec3 target = dir * std::max(0.0f, cfg.movementSpeed);
  bool steering = glm::dot(target, target) > 1e-8f;
  float rate;
  if (s.mode == WalkerMode::Grounded) {
    rate = steering ? cfg.groundAcceleration : cfg.groundDeceleration;
  } else {
    rate = steering ? cfg.airAcceleration : cfg.airDeceleration;
  }
  if (s.mode == WalkerMode::Sliding) {
    // No walking up a slope too steep to stand on.
    Vec3 uphill = math::normalizeSafe(acrossUp(-math::projectOnPlane(-up, normal), up));
    float up_ = glm::dot(target, uphill);
    if (up_ > 0) target -= uphill * up_;
  }
  s.moveVelocity = math::moveTowards(acrossUp(s.moveVelocity, up), target, rate * in.dt);
}

// Moves along the ground plane and keeps the feet on the ground (slopes, steps down and up).
Vec3 groundedVelocity(const WalkerState& s, const WalkerInput& in, const Vec3& up,
                      const WalkerSettings& cfg) {
  const GroundProbe& g = in.ground;
  Vec3 move = s.moveVelocity;
  float speed = math::length(move);
  if (s.mode == WalkerMode::Grounded && speed > 1e-5f) {
    Vec3 along = math::normalizeSafe(math::projectOnPlane(move, g.normal));
    if (along != Vec3(0)) move = along * speed;
  }
  float correction = std::clamp(-g.distance / in.dt, -cfg.maxSnapDownSpeed, cfg.maxSnapUpSpeed);
  return move + s.momentum + up * correction;
}

}  // namespace

WalkerEvents stepWalker(WalkerState& s, const WalkerInput& in, const WalkerSettings& cfg) {
  WalkerEvents ev;
  if (!(in.dt > 0) || !std::isfinite(in.dt)) return ev;
  Vec3 up = math::normalizeSafe(sanitize(in.up));
  if (up == Vec3(0)) up = math::kUp;
  Vec3 normal = math::normalizeSafe(sanitize(in.ground.normal));
  if (normal == Vec3(0)) normal = up;

  readBack(s, in, up);
  bool wasAirborne = airborne(s.mode);
  if (s.mode == WalkerMode::Jumping) {
    s.jumpTimer -= in.dt;
    // Letting go, the end of the held rise, or a ceiling (read back above) ends the jump.
    bool blocked = glm::dot(s.momentum, up) < cfg.jumpSpeed * 0.9f;
    if (!in.jumpHeld || s.jumpTimer <= 0 || blocked) s.mode = WalkerMode::Rising;
  }

  if (touchesGround(s, in, up, cfg)) {
    s.mode = tooSteep(normal, up, cfg) ? WalkerMode::Sliding : WalkerMode::Grounded;
    s.airTime = 0;
    s.walkedOff = false;
    if (wasAirborne) {
      ev.landed = s.settled;
      ev.landMomentum = s.momentum;
      s.momentum = acrossUp(s.momentum, up);  // the fall ends here
    }
  } else if (!airborne(s.mode)) {
    s.mode = WalkerMode::Falling;  // walked off an edge (unless it was somewhere else meanwhile)
    s.walkedOff = !s.resumed;
    s.airTime = 0;
  } else {
    s.airTime += in.dt;
  }
  s.resumed = false;

  bool coyote = s.walkedOff && s.airTime <= cfg.coyoteTime;
  if (in.jumpHeld && (s.mode == WalkerMode::Grounded || coyote)) {
    s.mode = WalkerMode::Jumping;
    s.jumpTimer = cfg.jumpDuration;
    s.walkedOff = false;
    s.momentum = acrossUp(s.momentum, up) + up * cfg.jumpSpeed;
    ev.jumped = true;
    ev.jumpMomentum = s.momentum;
  }

  s.settled = true;
  updateMomentum(s, in, up, normal, cfg);
  if (airborne(s.mode)) {
    float v = glm::dot(s.momentum, up);
    if (s.mode != WalkerMode::Jumping) s.mode = v > 0 ? WalkerMode::Rising : WalkerMode::Falling;
  }
  updateMoveVelocity(s, in, up, normal, cfg);

  s.velocity = airborne(s.mode) ? s.moveVelocity + s.momentum : groundedVelocity(s, in, up, cfg);
  return ev;
}

Vec3 movementDirection(const Vec3& cameraRight, const Vec3& cameraForward, const Vec3& up, float horizontal,
                       float vertical) {
  Vec3 u = math::normalizeSafe(sanitize(up));
  if (u == Vec3(0)) u = math::kUp;
  Vec3 right = math::normalizeSafe(acrossUp(sanitize(cameraRight), u));
  Vec3 forward = math::normalizeSafe(acrossUp(sanitize(cameraForward), u));
  // A camera looking straight down or up has no flat forward: take it from the right.
  if (forward == Vec3(0)) forward = math::normalizeSafe(glm::cross(right, u));
  if (right == Vec3(0)) right = math::normalizeSafe(glm::cross(u, forward));
  float h = std::isfinite(horizontal) ? horizontal : 0.0f;
  float v = std::isfinite(vertical) ? vertical : 0.0f;
  return math::clampMagnitude(right * h + forward * v, 1.0f);
}

void takeOverVelocity(WalkerState& s, const Vec3& bodyVelocity, const Vec3& up, float movementSpeed) {
  Vec3 v = sanitize(bodyVelocity);
  s.moveVelocity = math::clampMagnitude(acrossUp(v, up), std::max(0.0f, movementSpeed));
  s.momentum = v - s.moveVelocity;
  s.velocity = v;
  s.walkedOff = false;
  s.resumed = true;
  float rise = glm::dot(v, up);
  if (!s.grounded() || rise > 0.5f) {
    s.mode = rise > 0 ? WalkerMode::Rising : WalkerMode::Falling;
  } else {
    s.momentum = acrossUp(s.momentum, up);  // contact jitter, not a rise
  }
}

}  // namespace vorn
