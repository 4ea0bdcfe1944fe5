// SpringJoint: pulls its object's Rigidbody towards a fixed world point with a spring.
//
// The spring acts on the distance between the body's anchor and the connected anchor: inside
// the band [lower, upper] no force, outside a spring force (spring x distance past the band)
// plus a damper on the speed along the line. The band's edges are minDistance and
// maxDistance, taken in either order: when minDistance > maxDistance the band is
// [maxDistance, minDistance].
//
// The line behaves like a web, not a rubber band: it never lets the body get farther than it
// already is (beyond the band, the allowed reach only shrinks as the spring reels the body
// in), and once the body is inside the band the upper edge holds like a rope. So the body
// swings in an arc about the anchor, keeps its speed along the arc, and is never flung out.
// Widening the band lengthens the reach to its new upper edge. The default band [0, 0] pins
// the body's anchor to the connected anchor. There is no connected body: the connected
// anchor is a world point.
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class SpringJoint : public Component {
  VORN_COMPONENT(SpringJoint)

 public:
  // True: the connected anchor is set from the body's anchor at the first step.
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor{0, 0, 0};  // world point
  Vec3 anchor{0, 0, 0};           // in the body's local space
  float minDistance = 0.0f;
  float maxDistance = 0.0f;
  float spring = 10.0f;      // newtons per metre past the band
  float damper = 0.2f;       // newtons per metre per second along the line
  float massScale = 1.0f;    // the joint treats the body as mass / massScale
  float tolerance = 0.025f;  // slack at the band edges before the spring acts

  // The band's edges in increasing order.
  float lowerDistance() const;
  float upperDistance() const;
  // Current distance between the anchors.
  float currentDistance() const;
  Vec3 anchorWorld() const;

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

  // Engine side, run by the physics step.
  void applySpring(float dt);  // before the step
  void holdLine();             // after the step

 private:
  float reach_ = -1.0f;  // the current allowed distance (-1: not yet taken)
  bool configured_ = false;
};

}  // namespace vorn
