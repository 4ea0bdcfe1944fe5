// Rigidbody: puts its object under the physics simulation (mass, velocity, gravity, forces).
//
// The body's pose is the object's transform: the simulation writes it back after every step,
// and a transform set by game code (or a script `place`) teleports the body at the next step.
// Kinematic bodies follow their transform and push dynamic bodies out of the way.
// Velocities are in metres per second; angular velocity in radians per second (world axes).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

namespace physics_detail {
struct BodyRec;
class Scene;
}  // namespace physics_detail

enum class ForceMode {
  Force,           // continuous, mass-dependent (newtons), applied over the next step
  Acceleration,    // continuous, mass-independent (m/s^2), applied over the next step
  Impulse,         // instant change of momentum (N*s): velocity += impulse / mass
  VelocityChange,  // instant change of velocity, mass-independent
};

// Per-axis freezes in world axes; combine with |.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) &
                                           static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
// True when every bit of `flags` is set in `c`.
constexpr bool hasAll(RigidbodyConstraints c, RigidbodyConstraints flags) { return (c & flags) == flags; }
// "None", "FreezeAll", "FreezeRotation|FreezePositionY", ... (the dump and `set` form).
std::string constraintsName(RigidbodyConstraints c);
// Parses constraintsName's form (also a plain bit number); false on an unknown name.
bool parseConstraints(const std::string& text, RigidbodyConstraints& out);

class Rigidbody : public Component {
  VORN_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float m);                // clamped to at least 1e-7
  float drag() const { return drag_; }  // linear damping, 1/s
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  // How much of the world's gravity pulls this body while its gravity flag is on (1: all of it).
  // A character whose own controller falls harder than the world keeps the same fall when the
  // physics moves it (a swing) as when it walks.
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  // The gravity this body feels now (zero with the flag off or when kinematic).
  Vec3 gravity() const;
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool k);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);  // frozen position axes stay zero
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);

  void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

  // Physics moves: the body reaches this pose at the next step (a kinematic body sweeps there
  // and pushes others; a dynamic body is placed there and keeps its velocity). Setting the
  // transform after the call, before that step, drops the move: the later placing holds.
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);
  // The body's pose (the object's world pose).
  Vec3 position() const;
  Quat rotation() const;
  // Teleports (same as setting the transform).
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  Vec3 worldCenterOfMass() const;

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 private:
  friend struct physics_detail::BodyRec;
  friend class Physics;
  friend class physics_detail::Scene;
  void applySettings();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  float gravityScale_ = 1.0f;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Kept while the body is out of the world (inactive object), handed over when it joins.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  physics_detail::BodyRec* rec_ = nullptr;
};

}  // namespace vorn
