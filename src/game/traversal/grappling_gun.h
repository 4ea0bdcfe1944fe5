// The web shooter on the hero's model: in the air the swing button shoots a web to an anchor high
// above and to the side, the hero swings from it on a spring joint, and letting go ends the swing.
#pragma once
#include <string_view>

#include "platform/core/core.h"

namespace vorn {

class AnimationDelegate;
class Animator;
class ConstantForce;
class LineRenderer;
class MyButton;
class Rigidbody;
class SpringJoint;
class WalkerController;

class GrapplingGun : public Component {
  VORN_COMPONENT(GrapplingGun)

 public:
  // The template copied at every anchor (tagged "WebSpots", so a release clears them).
  static constexpr const char* kAnchorMarker = "Cube";
  static constexpr float kGroundRadius = 0.5f;
  static constexpr float kFallbackCeiling = 30;
  static constexpr float kFallbackSide = 25;
  static constexpr float kFallbackUp = 7;
  static constexpr float kFallbackAhead = 7;
  static constexpr float kKick = 15;           // the two impulses at a swing's start
  static constexpr float kThrustShare = 1.25f;  // the constant force, times the velocity
  static constexpr float kLineSpeed = 8;        // share of the gap the web's end closes per second
  static constexpr float kSpotsLinger = 0.5f;

  void onCreate() override;
  // The swing button, when the scene left it unset: the one the in-game controls show.
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  // Ends the swing; safe with none active.
  void StopGrapple();
  bool IsGrappling() const;
  Vec3 GetGrapplePoint() const { return grapplePoint; }
  // Of the objects carrying `tag`, the nearest to this one (the first found on a tie); null for none.
  GameObject* FindClosestEnemy(std::string_view tag) const;
  void web_glide_sound();

  uint32_t whatIsGrappleable = 0;
  uint32_t whatIsGround = 0;
  ObjectRef gunTip;
  ObjectRef player;
  bool isGrounded = false;
  Ref<MyButton> btn;  // unset: the in-game controls' swing button

 private:
  void groundCheck();
  void StartGrapple();
  bool findAnchor(Vec3& anchor);
  bool fallbackAnchor(Vec3& anchor);
  void buildJoint();
  void maintainSwing();

  Ref<LineRenderer> lr;
  Vec3 grapplePoint{0, 0, 0};
  float maxDistance = 65;
  Ref<SpringJoint> joint;
  bool isGrappling = false;
  Ref<WalkerController> controller;
  Ref<Rigidbody> rb;
  Ref<ConstantForce> cf;
  Vec3 xvel{0, 0, 0};
  Ref<Animator> anim;
  bool SwingDir = true;
  Ref<AnimationDelegate> animdel;
  bool insta = false;
  Vec3 currentGrapplePosition{0, 0, 0};
};

// Whether a forward speed lies in one of the thrust bands (-5, -2) and (2, 5), ends excluded.
inline bool inThrustBand(float v) { return (v > -5 && v < -2) || (v > 2 && v < 5); }

}  // namespace vorn
