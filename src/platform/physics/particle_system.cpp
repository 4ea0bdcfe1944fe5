/*
 * Simulates particles in a pool whose slots are reused once their particle dies. Each simulate()
 * call first emits for the stretch of time just passed, by rate and by bursts, then ages and moves
 * the live particles, new ones included. Collisions only note which objects were hit; their
 * components are told after the loop, when a handler can no longer disturb it. Being registered
 * with the Physics service is what gets a system advanced each frame.
 */
#include "platform/physics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ParticleSystem);
namespace {

// Counts up from a fixed start, so each system gets its own seed, which depends only on the order
// of creation.
uint64_t nextSeed = 0x5eed;

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void addUnique(std::vector<GameObject*>& list, GameObject* o) {
  if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}

}  // namespace

ParticleSystem::ParticleSystem() : rng_(nextSeed++) {}

// Restarts the clock, so the start delay and the bursts run again; particles already alive stay.
void ParticleSystem::play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
}

bool ParticleSystem::isAlive() const { return playing_ || particleCount() > 0; }

int ParticleSystem::particleCount() const {
  return static_cast<int>(
      std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleSystem::onEnable() {
  if (auto* p = world().service<Physics>()) p->add(*this);
  if (main.playOnAwake) play();
}

// Particles and the playing flag are kept, so a disabled system freezes and goes on when enabled
// again; with playOnAwake its clock restarts then.
void ParticleSystem::onDisable() {
  if (auto* p = world().service<Physics>()) p->remove(*this);
}

void ParticleSystem::simulate(float dt) {
  if (dt < 0) return;
  if (playing_) {
    float before = time_;
    time_ += dt;
    runEmission(before, time_);
    // A little slack: fifty 0.02 s frames make a 1 s cycle despite float sums.
    if (!main.loop && time_ + 1e-5f >= main.startDelay + main.duration) playing_ = false;
  }
  // Runs when stopped too, so that particles already emitted live out their time.
  moveParticles(dt);
}

void ParticleSystem::runEmission(float from, float to) {
  // From here on, time is counted from the end of the start delay. With a delay of 1, a step from
  // 0.9 to 1.1 covers only 0 to 0.1.
  float t0 = std::max(from - main.startDelay, 0.0f);
  float t1 = to - main.startDelay;
  // The floor keeps the divisions below away from zero.
  float cycle = std::max(main.duration, 1e-3f);
  if (!main.loop) t1 = std::min(t1, cycle);
  if (t1 <= t0 || !emission.enabled) return;
  // The fraction of a particle left over is carried to the next step: at 10 per second and steps
  // of 0.04 s the debt goes 0.4, 0.8, 1.2, which emits one and keeps 0.2.
  emitDebt_ += emission.rateOverTime * (t1 - t0);
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  emit(n);
  // Bursts fire when their moment (per cycle, per repeat) falls in [t0, t1).
  int firstCycle = main.loop ? static_cast<int>(std::floor(t0 / cycle)) : 0;
  // A long step can span several cycles: with a cycle of 1, going from 0.9 to 2.1 looks at the
  // bursts of cycles 0, 1 and 2.
  int lastCycle = main.loop ? static_cast<int>(std::floor(t1 / cycle)) : 0;
  for (const Burst& b : emission.bursts)
    for (int c = firstCycle; c <= lastCycle; ++c)
      for (int i = 0; i < std::max(b.cycles, 1); ++i) {
        float at = static_cast<float>(c) * cycle + b.time + static_cast<float>(i) * b.interval;
        // The half-open range makes a burst that lies exactly between two steps fire once, in the
        // later one.
        if (at >= t0 && at < t1) emit(b.count);
      }
}

void ParticleSystem::emitOne() {
  // The pool grows only when no slot is free; once it holds maxParticles, the new particle is
  // dropped.
  auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
  if (slot == particles_.end()) {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // Room for a burst at once, rather than growing one particle at a time.
    if (particles_.empty()) particles_.reserve(static_cast<size_t>(std::clamp(main.maxParticles, 1, 64)));
    particles_.emplace_back();
    slot = particles_.end() - 1;
  }
  Vec3 pos{0, 0, 0}, dir{0, 0, 1};
  if (shape.enabled && shape.kind == ShapeKind::Cone) {
    float theta = rng_.range(0.0f, 2 * math::kPi);
    // The square root spreads the starts evenly over the disc, as area grows with the square of
    // the radius. The same s sets the tilt: none at the centre, the full angle at the rim.
    float s = std::sqrt(rng_.value());
    Vec3 radial{std::cos(theta), std::sin(theta), 0};
    pos = radial * (shape.radius * s);
    float tilt = shape.angle * math::kDeg2Rad * s;
    dir = radial * std::sin(tilt) + Vec3(0, 0, std::cos(tilt));
  } else if (shape.enabled) {
    // An even z and an even turn about it spread directions evenly over the sphere. The cube root
    // below does the same for the volume: a draw of 0.125 lands at half the radius.
    float z = rng_.range(-1.0f, 1.0f);
    float theta = rng_.range(0.0f, 2 * math::kPi);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {ring * std::cos(theta), ring * std::sin(theta), z};
    pos = dir * (shape.radius * std::cbrt(rng_.value()));
  }
  Particle& p = *slot;
  p = Particle{};
  p.alive = true;
  p.position = transform().transformPoint(pos);
  p.velocity = transform().rotation() * dir * rng_.range(main.startSpeedMin, main.startSpeedMax);
  // Never zero, because moveParticles divides by it.
  p.lifetime = std::max(rng_.range(main.startLifetimeMin, main.startLifetimeMax), 1e-4f);
  p.startSize = p.size = rng_.range(main.startSizeMin, main.startSizeMax);
  p.startColor = p.color = main.startColor;
}

namespace {
// Working storage of every system's hits (effects come and go by the dozen, so it is not theirs).
std::vector<GameObject*>& hitsHome() {
  thread_local std::vector<GameObject*> home;
  return home;
}
}  // namespace

void ParticleSystem::moveParticles(float dt) {
  Physics* physics = world().service<Physics>();
  Vec3 gravity = (physics ? physics->gravity() : Vec3(0, -9.81f, 0)) * main.gravityModifier;
  Scratch<GameObject*> hitList(hitsHome());
  std::vector<GameObject*>& hits = *hitList;
  for (Particle& p : particles_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.lifetime) {
      p.alive = false;
      continue;
    }
    Vec3 from = p.position;
    // Velocity comes first, so the move already uses the new speed (semi-implicit Euler).
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (collision.enabled && physics) collide(p, from, hits);
    // The clamp matters after a collision, which may have pushed the age past the lifetime.
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = p.startSize *
             (sizeOverLifetime.enabled ? math::lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1);
    p.color = colorOverLifetime.enabled
                  ? times(p.startColor, math::lerp(colorOverLifetime.start, colorOverLifetime.end, t))
                  : p.startColor;
  }
  if (!hits.empty()) reportHits(hits);
}

// Tests the whole path of the move, so a fast particle does not skip over a thin collider between
// two positions.
void ParticleSystem::collide(Particle& p, const Vec3& from, std::vector<GameObject*>& hits) {
  Vec3 move = p.position - from;
  float len = glm::length(move);
  RaycastHit hit;
  Physics& physics = *world().service<Physics>();
  if (len <= 0 || !physics.raycast(from, move, hit, len, collision.collidesWith, QueryTriggers::Ignore))
    return;
  Vec3 n = hit.normal;
  Vec3 normalPart = n * glm::dot(p.velocity, n);
  // Removes the speed along the normal, gives back its reverse scaled by bounce, then slows the
  // whole. With bounce and dampen at 0.5, (3, -4, 0) on a flat floor becomes (3, 2, 0), then (1.5,
  // 1, 0).
  p.velocity = (p.velocity - normalPart - normalPart * collision.bounce) * (1 - collision.dampen);
  // Slightly off the surface, as a ray that starts inside a collider would not hit it.
  p.position = hit.point + n * 1e-3f;
  p.age += p.lifetime * collision.lifetimeLoss;
  if (p.age >= p.lifetime) p.alive = false;
  if (!collision.sendCollisionMessages) return;
  addUnique(hits, &hit.collider->gameObject());
  if (Rigidbody* rb = hit.collider->attachedRigidbody()) addUnique(hits, &rb->gameObject());
}

void ParticleSystem::reportHits(const std::vector<GameObject*>& hits) {
  thread_local std::vector<ObjectRef> targetsHome;
  Scratch<ObjectRef> targets(targetsHome);
  // Handles instead of pointers, since a handler may destroy an object still waiting in the list.
  targets->assign(hits.begin(), hits.end());
  Ref<ParticleSystem> self(this);
  for (const ObjectRef& t : *targets) {
    GameObject* obj = t.get();
    if (!obj) continue;
    thread_local std::vector<RefBase> componentsHome;
    Scratch<RefBase> comps(componentsHome);
    for (auto& c : obj->components()) comps->emplace_back(c->handleId());
    for (const RefBase& r : *comps) {
      Component* c = r.getBase();
      // An earlier handler may have destroyed this system, and the call below uses its members.
      if (!self) return;
      if (c && c->isActiveAndEnabled()) c->onParticleHit(gameObject());
    }
  }
}

void ParticleSystem::reflect(Reflector& r) {
  r.field("duration", main.duration);
  r.field("loop", main.loop);
  r.field("playOnAwake", main.playOnAwake);
  r.field("startDelay", main.startDelay);
  r.field("startLifetimeMin", main.startLifetimeMin);
  r.field("startLifetimeMax", main.startLifetimeMax);
  r.field("startSpeedMin", main.startSpeedMin);
  r.field("startSpeedMax", main.startSpeedMax);
  r.field("startSizeMin", main.startSizeMin);
  r.field("startSizeMax", main.startSizeMax);
  r.field("startColor", main.startColor);
  r.field("gravityModifier", main.gravityModifier);
  r.field("maxParticles", main.maxParticles);
  r.field("rateOverTime", emission.rateOverTime);
  r.field("collisionEnabled", collision.enabled);
  r.field("collidesWith", collision.collidesWith);
  // Goes through a copy, so a changed value runs play() or stop() rather than just flipping the
  // flag. The count below is a copy too, and a value written to it is dropped.
  bool playing = playing_;
  r.field("isPlaying", playing);
  if (playing != playing_) playing ? play() : stop();
  int count = particleCount();
  r.field("particleCount", count);
}

}  // namespace vorn
