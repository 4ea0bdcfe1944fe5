// The walker's movement as a pure function of its state and one physics step's input, so that
// it can be tested and measured without a world. WalkerController wraps it.
#pragma once
#include "platform/math/math.h"

namespace vorn {

enum class WalkerMode { Grounded, Sliding, Falling, Rising, Jumping };
inline constexpr const char* kWalkerModeNames[] = {"Grounded", "Sliding", "Falling", "Rising", "Jumping"};

// Tuning. Speeds in m/s, accelerations in m/s², times in s, angles in degrees.
struct WalkerSettings {
  float movementSpeed = 7.0f;
  float groundAcceleration = 60.0f;  // towards the input velocity: full speed in ~0.12 s
  float groundDeceleration = 80.0f;  // to a stop when the stick is let go: ~0.09 s
  float airAcceleration = 20.0f;     // steering in the air
  float airDeceleration = 2.0f;      // air drift with no input: jumps keep their run
  float jumpSpeed = 10.0f;
  float jumpDuration = 0.18f;        // the rise speed is held this long while jump is held
  float gravity = 30.0f;
  float groundFriction = 50.0f;      // removes horizontal momentum (flings, knocks) on ground
  float airFriction = 0.5f;
  float slopeLimit = 55.0f;          // steeper ground is slid down, not stood on
  float maxFallSpeed = 55.0f;
  float coyoteTime = 0.1f;           // a jump still counts this long after walking off a ledge
  float groundSnapDistance = 0.5f;   // ground this far below is followed (steps, slopes)
  float groundSkin = 0.05f;          // contact tolerance when landing
  float maxSnapDownSpeed = 20.0f;    // speed limits of the ground-following correction
  float maxSnapUpSpeed = 6.0f;
};

// What the ground sensor found below the feet.
struct GroundProbe {
  bool hit = false;
  float distance = 0.0f;  // from the feet down to the ground; negative when the feet are below it
  Vec3 normal{0, 1, 0};
};

struct WalkerInput {
  Vec3 moveDirection{0, 0, 0};  // world direction, length <= 1 (see movementDirection)
  bool jumpHeld = false;
  GroundProbe ground;
  Vec3 up{0, 1, 0};
  Vec3 bodyVelocity{0, 0, 0};   // the body's velocity as the physics left it
  // The engine's gravity on the body along -up (0 while the body's gravity flag is off). The
  // walker adds its own gravity on top of it up to `gravity`, so falls feel the same either way.
  float bodyGravity = 0.0f;
  float dt = 0.02f;
};

struct WalkerState {
  WalkerMode mode = WalkerMode::Falling;
  Vec3 moveVelocity{0, 0, 0};  // the input-driven part, across the up direction
  Vec3 momentum{0, 0, 0};      // everything else: vertical speed, flings, sliding
  Vec3 velocity{0, 0, 0};      // the velocity given to the body in the last step
  float jumpTimer = 0.0f;      // time left of the held jump rise
  float airTime = 0.0f;        // time since ground contact ended
  bool walkedOff = false;      // left the ground without jumping (coyote jumps allowed)
  bool resumed = false;        // just handed back (takeOverVelocity): leaving the ground is no walk-off
  bool settled = false;        // has stepped once: a first contact (spawned standing) is no landing

  bool grounded() const { return mode == WalkerMode::Grounded || mode == WalkerMode::Sliding; }
};

struct WalkerEvents {
  bool landed = false;
  bool jumped = false;
  Vec3 landMomentum{0, 0, 0};
  Vec3 jumpMomentum{0, 0, 0};
};

// One physics step: updates `s` (s.velocity is what the body should be given) and reports the
// landing and the jump of this step. A step with dt <= 0 changes nothing.
WalkerEvents stepWalker(WalkerState& s, const WalkerInput& in, const WalkerSettings& cfg);

// Camera-relative movement direction: right and forward flattened onto the plane across `up`,
// each scaled to length 1, combined by the two axes and shortened to length 1 when longer.
Vec3 movementDirection(const Vec3& cameraRight, const Vec3& cameraForward, const Vec3& up, float horizontal,
                       float vertical);

// Hands a body's current velocity over to a walker (on enabling): the part across `up` up to the
// movement speed becomes movement, the rest momentum, so nothing jumps.
void takeOverVelocity(WalkerState& s, const Vec3& bodyVelocity, const Vec3& up, float movementSpeed);

}  // namespace vorn
