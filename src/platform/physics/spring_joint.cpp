/*
 * Applies the spring in two halves around the physics step: applySpring adds a force before it,
 * and holdLine corrects position and velocity after it. They share reach_, the longest distance
 * now allowed, which applySpring must set before holdLine does anything. Enabling and disabling
 * the component adds it to and removes it from the Physics service.
 */
#include "platform/physics/spring_joint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(SpringJoint);
namespace {

// Looked up on each call, so a body that is missing, disabled or turned kinematic simply leaves
// the joint idle.
Rigidbody* liveBody(const SpringJoint& j) {
  Rigidbody* rb = j.gameObject().getComponent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() && !rb->isKinematic() ? rb : nullptr;
}

}  // namespace

float SpringJoint::lowerDistance() const { return std::max(0.0f, std::min(minDistance, maxDistance)); }
float SpringJoint::upperDistance() const { return std::max(0.0f, std::max(minDistance, maxDistance)); }
Vec3 SpringJoint::anchorWorld() const { return transform().transformPoint(anchor); }
float SpringJoint::currentDistance() const { return glm::length(anchorWorld() - connectedAnchor); }

void SpringJoint::onEnable() {
  if (auto* p = world().service<Physics>()) p->add(*this);
}

void SpringJoint::onDisable() {
  if (auto* p = world().service<Physics>()) p->remove(*this);
}

void SpringJoint::applySpring(float /*dt*/) {
  Rigidbody* rb = liveBody(*this);
  if (!rb || !isActiveAndEnabled()) return;
  // Taken once only: configured_ is set below even when the option is off, so turning it on later
  // does not move the anchor.
  if (autoConfigureConnectedAnchor && !configured_) connectedAnchor = anchorWorld();
  configured_ = true;
  Vec3 d = anchorWorld() - connectedAnchor;
  float dist = glm::length(d);
  // The reach starts where the body is; it is never shorter than the band (which may change).
  reach_ = std::max(reach_ < 0 ? dist : reach_, upperDistance());
  // With the anchors together the line has no direction to pull along.
  if (dist < 1e-6f) return;
  Vec3 dir = d / dist;
  float past = 0;
  // Tolerance only decides whether the spring acts; the stretch is still measured from the edge.
  // With upper 2 and tolerance 0.025, 2.02 gives no force and 2.1 gives past = 0.1.
  if (dist > upperDistance() + tolerance) past = dist - upperDistance();
  if (dist < lowerDistance() - tolerance) past = dist - lowerDistance();
  if (past == 0) return;
  float along = glm::dot(rb->velocity(), dir);
  // Negative pull points towards the connected anchor. Spring 10, past 0.1, damper 0.2 and 1
  // outwards give -1.2; below the band past is negative, so the spring pushes out.
  float pull = -(spring * past + damper * along) * std::max(massScale, 0.0f);
  rb->addForce(dir * pull);
}

void SpringJoint::holdLine() {
  Rigidbody* rb = liveBody(*this);
  if (!rb || !isActiveAndEnabled() || reach_ < 0) return;
  Vec3 d = anchorWorld() - connectedAnchor;
  float dist = glm::length(d);
  if (dist < 1e-6f) return;
  Vec3 dir = d / dist;
  // With upper edge 4 and reach 10, a distance of 7 cuts the reach to 7, and a distance of 3 cuts
  // it to 4, not 3.
  if (dist <= reach_) {
    // Reeled in: the line never pays out again beyond the band.
    reach_ = std::max(dist, upperDistance());
    return;
  }
  // Taut: back onto the sphere of the reach, and no speed outwards (the arc keeps the rest).
  transform().setPosition(transform().position() - dir * (dist - reach_));
  Vec3 v = rb->velocity();
  float out = glm::dot(v, dir);
  // Inward speed is kept, so the body can still be reeled in.
  if (out > 0) rb->setVelocity(v - dir * out);
}

void SpringJoint::reflect(Reflector& r) {
  r.field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  r.field("connectedAnchor", connectedAnchor);
  r.field("anchor", anchor);
  r.field("minDistance", minDistance);
  r.field("maxDistance", maxDistance);
  r.field("spring", spring);
  r.field("damper", damper);
  r.field("massScale", massScale);
  r.field("tolerance", tolerance);
}

}  // namespace vorn
