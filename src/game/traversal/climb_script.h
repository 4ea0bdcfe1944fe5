// A keyboard-driven body that walks on the named axes and, standing close to a wall and facing
// it, toggles with the key C into clinging to the wall and climbing over it without gravity.
#pragma once
#include <cstdint>

#include "platform/core/core.h"

namespace vorn {

class CapsuleCollider;
class Rigidbody;

class ClimbScript : public Component {
  VORN_COMPONENT(ClimbScript)

 public:
  static constexpr float kNearRadius = 3;      // how close a wall must be to count
  static constexpr float kRayDrop = 0.5f;      // the forward ray starts this far below the pivot
  static constexpr float kRayReach = 1;        // beyond the capsule's radius
  static constexpr float kGrabInset = 0.1f;    // how far inside its radius the body hugs the wall
  static constexpr float kGrabRate = 10;       // share of the way to the wall per second

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void reflect(Reflector& r) override;

  float WalkSpeed = 5;
  float ClimbSpeed = 3;
  unsigned wallMask = 0;

  bool isClimbing() const { return climbing; }

 private:
  bool NearWall();
  bool FacingWall();
  void Walk();
  void ClimbWall();
  void GrabWall();
  void ApplyMove(const Vec3& move, float speed);
  // The key C once per press, to the first physics step that can see it (a frame may have none).
  bool takeClimbKey();

  bool climbing = false;
  Vec3 wallPoint{0, 0, 0};
  Vec3 wallNormal{0, 0, 0};
  Ref<Rigidbody> body;
  Ref<CapsuleCollider> coll;

  bool keyPending_ = false;
  uint64_t keyFrame_ = 0;  // the frame whose press was last taken
};

}  // namespace vorn
