/*
 * Holds one object's physics settings and passes changes on to its simulation body. While rec_ is
 * set, velocities are read from and written to the Bullet body; otherwise velocity_ and
 * angularVelocity_ hold them until the body joins. The settings' setters store the value first and
 * then call applySettings, which has the scene push the whole set to the body. onEnable and
 * onDisable ask Physics to add or remove the body, and movePosition and moveRotation on a live
 * body only leave a request in the record.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/reflect_util.h"
#include "platform/physics/scene.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Rigidbody);

using physics_detail::toBt;
using physics_detail::toVec;

namespace {

// Gives 0 for a frozen axis and 1 for a free one, so multiplying clears the frozen parts:
// FreezePositionY yields (1, 0, 1).
Vec3 linearFactor(RigidbodyConstraints c) {
  using C = RigidbodyConstraints;
  return {hasAll(c, C::FreezePositionX) ? 0.0f : 1.0f, hasAll(c, C::FreezePositionY) ? 0.0f : 1.0f,
          hasAll(c, C::FreezePositionZ) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (rec_)
    if (auto* p = world().service<Physics>()) p->remove(*this);
}

// Does nothing without a record: values stored meanwhile are read when the scene builds the body.
void Rigidbody::applySettings() {
  if (rec_) world().service<Physics>()->scene().applySettings(*rec_);
}

void Rigidbody::setMass(float m) {
  // The floor keeps f / mass_ defined in addForce, and Bullet would take a mass of exactly 0 as
  // immovable.
  mass_ = std::max(m, 1e-7f);
  applySettings();
}
void Rigidbody::setDrag(float d) {
  drag_ = std::max(d, 0.0f);
  applySettings();
}
void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  applySettings();
}
void Rigidbody::setUseGravity(bool g) {
  useGravity_ = g;
  applySettings();
}
void Rigidbody::setGravityScale(float s) {
  // NaN or an infinite scale falls back to 1; negative values are kept.
  gravityScale_ = std::isfinite(s) ? s : 1.0f;
  applySettings();
}
Vec3 Rigidbody::gravity() const {
  const Physics* p = world().service<Physics>();
  return useGravity_ && !isKinematic_ && p ? p->gravity() * gravityScale_ : Vec3(0);
}
void Rigidbody::setIsKinematic(bool k) {
  isKinematic_ = k;
  applySettings();
}
void Rigidbody::setConstraints(RigidbodyConstraints c) {
  // The mask strips bits that name no axis, for instance bit 0.
  constraints_ = c & RigidbodyConstraints::FreezeAll;
  // This clears only the kept velocity; for a live body the scene's applySettings zeroes the
  // frozen parts.
  velocity_ *= linearFactor(constraints_);
  applySettings();
}

Vec3 Rigidbody::velocity() const { return rec_ ? toVec(rec_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(const Vec3& v) {
  Vec3 kept = v * linearFactor(constraints_);
  if (rec_) {
    rec_->body->setLinearVelocity(toBt(kept));
  } else {
    velocity_ = kept;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return rec_ ? toVec(rec_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (rec_) {
    // Bullet's setter does not apply the angular factor, so frozen axes are cleared here. The kept
    // value below stays whole and loses them when the body is built.
    rec_->body->setAngularVelocity(toBt(w) * rec_->body->getAngularFactor());
  } else {
    angularVelocity_ = w;
  }
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  if (isKinematic_) return;
  // With mass 2, an Impulse of 6 adds 3 to the kept velocity and a VelocityChange of 6 adds 6;
  // Force and Acceleration are dropped.
  if (!rec_) {
    // Out of the world: only the instant modes leave a trace (on the kept velocity).
    if (mode == ForceMode::Impulse) setVelocity(velocity_ + f / mass_);
    if (mode == ForceMode::VelocityChange) setVelocity(velocity_ + f);
    return;
  }
  btRigidBody& b = *rec_->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(toBt(f));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying first cancels it: mass 2 and acceleration 3
      // give force 6, which is 3 m/s^2 again.
      b.applyCentralForce(toBt(f * mass_));
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(toBt(f));
      break;
    case ForceMode::VelocityChange:
      b.applyCentralImpulse(toBt(f * mass_));
      break;
  }
}

void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) {
  addForce(transform().rotation() * f, mode);
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  // Unlike addForce, torque on a body out of the world is dropped in every mode.
  if (isKinematic_ || !rec_) return;
  btRigidBody& b = *rec_->body;
  btVector3 bt = toBt(t);
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(bt);
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(bt);
      break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      btVector3 dw = bt * b.getAngularFactor();
      // Spin is changed directly, bypassing inertia, so an acceleration is turned into one step's
      // worth: 10 rad/s^2 at a 0.02 s step adds 0.2 rad/s at once.
      if (mode == ForceMode::Acceleration) dw *= world().time().fixedDeltaTime;
      b.setAngularVelocity(b.getAngularVelocity() + dw);
      break;
    }
  }
}

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  if (isKinematic_) return;
  // Without a body the point is ignored, so no spin is kept.
  if (!rec_) return addForce(f, mode);
  btRigidBody& b = *rec_->body;
  btVector3 rel = toBt(worldPoint) - b.getCenterOfMassPosition();
  bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Scaling by mass evens out the spin as well, because the inertia taken from the shape grows in
  // proportion to the mass.
  btVector3 force = toBt(massless ? f * mass_ : f);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    b.applyForce(force, rel);
  } else {
    b.applyImpulse(force, rel);
  }
}

void Rigidbody::movePosition(const Vec3& p) {
  if (!rec_) return transform().setPosition(p);
  // The move waits in the record beside the pose held now; a second call before the step replaces
  // both.
  rec_->movePending = true;
  rec_->moveTarget = p;
  rec_->moveFrom = transform().position();
}

void Rigidbody::moveRotation(const Quat& q) {
  if (!rec_) return transform().setRotation(q);
  rec_->rotatePending = true;
  rec_->rotateTarget = glm::normalize(q);
  rec_->rotateFrom = transform().rotation();
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setPosition(const Vec3& p) { transform().setPosition(p); }
void Rigidbody::setRotation(const Quat& q) { transform().setRotation(q); }

Vec3 Rigidbody::worldCenterOfMass() const {
  if (!rec_) return transform().position();
  // com is the shape's offset for a single collider on this object; otherwise it is identity and
  // the centre is the object's origin.
  return transform().position() + transform().rotation() * toVec(rec_->com.getOrigin());
}

void Rigidbody::onEnable() {
  if (auto* p = world().service<Physics>()) p->add(*this);
}

void Rigidbody::onDisable() {
  if (auto* p = world().service<Physics>(); p && rec_) p->remove(*this);
}

void Rigidbody::reflect(Reflector& r) {
  using physics_detail::reflectVia;
  reflectVia(r, "mass", mass_, [this](float v) { setMass(v); });
  reflectVia(r, "drag", drag_, [this](float v) { setDrag(v); });
  reflectVia(r, "angularDrag", angularDrag_, [this](float v) { setAngularDrag(v); });
  reflectVia(r, "useGravity", useGravity_, [this](bool v) { setUseGravity(v); });
  reflectVia(r, "gravityScale", gravityScale_, [this](float v) { setGravityScale(v); });
  reflectVia(r, "isKinematic", isKinematic_, [this](bool v) { setIsKinematic(v); });
  reflectVia(r, "constraints", constraintsName(constraints_), [this](const std::string& v) {
    RigidbodyConstraints c;
    // Text that fails to parse leaves the constraints as they were.
    if (parseConstraints(v, c)) {
      setConstraints(c);
    } else {
      Log::write("Rigidbody: unknown constraints \"" + v + "\"");
    }
  });
  // Velocities come after the kinematic flag and constraints, so they are read and written with
  // those changes already in force.
  reflectVia(r, "velocity", velocity(), [this](const Vec3& v) { setVelocity(v); });
  reflectVia(r, "angularVelocity", angularVelocity(), [this](const Vec3& v) { setAngularVelocity(v); });
}

}  // namespace vorn
