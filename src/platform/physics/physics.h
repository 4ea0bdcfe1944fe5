// The physics service: the simulation world (Bullet underneath), queries and layer rules.
//
// One step runs per fixed step in Stage::PhysicsStep, after every fixedUpdate: transforms set
// by game code are synced into the world (teleports), joints and constant forces apply, the
// world steps, body poses are written back to transforms, then trigger enter/stay/exit reports
// go to the components of both objects (and of their rigid bodies' objects when different).
// A trigger pair needs at least one side with a Rigidbody (kinematic counts); a side that is
// deactivated, disabled or destroyed ends the pair with no exit report.
//
// Queries see the world as it is at the call: colliders added or moved since the last step
// are synced first. Layer masks are bit sets (layerBit); the default mask leaves out layer 2
// ("Ignore Raycast"). Whether triggers count follows `queriesHitTriggers` unless a query says.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/tags.h"
#include "platform/math/math.h"

namespace vorn {

class Collider;
class Rigidbody;
class SpringJoint;
class ConstantForce;
class ParticleSystem;
namespace physics_detail {
class Scene;
}

enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;  // valid until the end of the frame
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  World& world() const { return *world_; }
  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);
  // Whether queries hit trigger colliders when they do not say (the default: they do).
  bool queriesHitTriggers = true;

  // --- layer collision matrix (every pair collides until told otherwise) ---
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;
  // The layers that `layer` collides with.
  uint32_t collisionMask(int layer) const { return matrix_[layer & 31]; }

  // --- queries ---
  // Nearest hit along the ray within maxDistance. A ray that starts inside a collider does
  // not hit that collider. `direction` need not be normalised (a zero direction hits nothing).
  bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t mask = kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
               uint32_t mask = kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Nearest hit of a sphere of `radius` swept from `origin` along `direction` within maxDistance:
  // `distance` is how far its centre got, `point` where it touched. Colliders the sphere
  // already touches at `origin` are not hit (as a ray starting inside a collider).
  bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                  float maxDistance = kInfinity, uint32_t mask = kDefaultQueryMask,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Every collider touching the sphere, in creation order.
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius, uint32_t mask = kDefaultQueryMask,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Same, into `out` (cleared first); returns the count. No allocation once `out` has grown.
  size_t overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                       uint32_t mask = kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Whether any collider touches the sphere.
  bool checkSphere(const Vec3& center, float radius, uint32_t mask = kDefaultQueryMask,
                   QueryTriggers triggers = QueryTriggers::UseGlobal);

  // --- the engine side ---
  // One simulation step of `dt` seconds, then trigger reports (what Stage::PhysicsStep runs).
  void step(float dt);
  // Brings the world up to date with the scene (added colliders, moved transforms).
  void sync();
  uint64_t stepCount() const { return stepCount_; }
  // True while the simulation itself runs; changing the world then is a bug (asserted).
  bool stepping() const;

  // Registration, called by the components' onEnable / onDisable.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& rb);
  void remove(Rigidbody& rb);
  void add(SpringJoint& j);
  void remove(SpringJoint& j);
  void add(ConstantForce& f);
  void remove(ConstantForce& f);
  void add(ParticleSystem& p);
  void remove(ParticleSystem& p);
  // Advances every live particle system (what Stage::AfterLateUpdate runs).
  void advanceParticles(float dt);
  // The registered particle systems (the renderer draws their particles).
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
  // A collider's shape or trigger flag changed (rebuilt at the next sync).
  void markChanged(Collider& c);

  physics_detail::Scene& scene() { return *scene_; }

 private:
  bool triggersFor(QueryTriggers q) const {
    return q == QueryTriggers::UseGlobal ? queriesHitTriggers : q == QueryTriggers::Collide;
  }
  void deliverTriggerReports();
  void applyJointsAndForces(float dt);

  struct StepScratch;

  World* world_;
  Vec3 gravity_{0, -9.81f, 0};
  uint32_t matrix_[32];
  uint64_t stepCount_ = 0;
  std::vector<SpringJoint*> joints_;
  std::vector<ConstantForce*> forces_;
  std::vector<ParticleSystem*> particleSystems_;
  std::unique_ptr<physics_detail::Scene> scene_;
  // Working storage of the step's passes, kept so that a steady frame allocates nothing.
  std::unique_ptr<StepScratch> scratch_;
};

}  // namespace vorn
