/*
 * Ties collider components to the physics service: enabling adds them, disabling or destroying
 * removes them, and changed() reports edits made in between. rec_ is just read here, as the sign
 * that the service holds a record. Bounds and closest point are worked out from the current fields
 * and transform, so they need no record.
 */
#include "platform/physics/collider.h"

#include <array>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/reflect_util.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(BoxCollider);
VORN_REGISTER_COMPONENT(SphereCollider);
VORN_REGISTER_COMPONENT(CapsuleCollider);
namespace {

// Counts up and never reuses a destroyed collider's number, so sorting by serial gives order of
// creation.
uint64_t nextSerial = 1;

}  // namespace

Collider::Collider() : serial_(nextSerial++) {}

Collider::~Collider() {
  if (rec_)
    if (auto* p = world().service<Physics>()) p->remove(*this);
}

void Collider::changed() {
  // Without a record there is nothing to mark, and a setter just stores its value.
  if (rec_) world().service<Physics>()->markChanged(*this);
}

Bounds Collider::bounds() const {
  auto g = physics_detail::ShapeGeom::of(*this, transform().lossyScale());
  return g.bounds(g.poseOf(*this));
}

Vec3 Collider::closestPoint(const Vec3& p) const {
  auto g = physics_detail::ShapeGeom::of(*this, transform().lossyScale());
  return physics_detail::toVec(g.closestPoint(g.poseOf(*this), physics_detail::toBt(p)));
}

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object and walks up, passing over destroyed or disabled bodies:
  // with a disabled one here and an enabled one on the parent, the parent's is returned.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && !c->destroyed() && rb->enabled()) return rb;
  return nullptr;
}

void Collider::onEnable() {
  if (auto* p = world().service<Physics>()) p->add(*this);
}

void Collider::onDisable() {
  if (auto* p = world().service<Physics>(); p && rec_) p->remove(*this);
}

void Collider::reflect(Reflector& r) {
  using physics_detail::reflectVia;
  reflectVia(r, "isTrigger", isTrigger_, [this](bool v) { setIsTrigger(v); });
  // Goes through the setter, which turns a negative or NaN friction into 0 and calls changed().
  reflectVia(r, "friction", friction_, [this](float v) { setFriction(v); });
  reflectVia(r, "center", center_, [this](const Vec3& v) { setCenter(v); });
}

void BoxCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  physics_detail::reflectVia(r, "size", size_, [this](const Vec3& v) { setSize(v); });
}

void SphereCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  physics_detail::reflectVia(r, "radius", radius_, [this](float v) { setRadius(v); });
}

void CapsuleCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  physics_detail::reflectVia(r, "radius", radius_, [this](float v) { setRadius(v); });
  physics_detail::reflectVia(r, "height", height_, [this](float v) { setHeight(v); });
  // The order must match the Direction values, as the index is the stored number.
  static constexpr std::array<const char*, 3> kAxes = {"X-Axis", "Y-Axis", "Z-Axis"};
  int d = direction_;
  r.enumField("direction", d, kAxes);
  // Works on a copy, so changed() is not called when the direction stays the same.
  if (d != direction_) setDirection(d);
}

}  // namespace vorn
