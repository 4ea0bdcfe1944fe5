// ParticleSystem: a simulated burst or stream of particles (the renderer draws `particles()`).
//
// Particles live in world space: once emitted they no longer follow the system's object.
// The system advances after lateUpdate each frame by the scaled frame time. With the
// collision module on, each particle's move is tested as a ray against colliders on
// `collision.collidesWith`; a hit bounces or kills the particle, and the hit object's
// components get onParticleHit(the system's object) once per frame per hit object (also the
// object of the collider's rigid body when that is another object).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tags.h"
#include "platform/math/math.h"
#include "platform/math/random.h"

namespace vorn {

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float size = 1;
  Color color{};
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor{};
  bool alive = false;
};

class ParticleSystem : public Component {
  VORN_COMPONENT(ParticleSystem)

 public:
  struct Main {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;  // starts when enabled
    float startDelay = 0.0f;
    float startLifetimeMin = 5.0f, startLifetimeMax = 5.0f;
    float startSpeedMin = 5.0f, startSpeedMax = 5.0f;
    float startSizeMin = 1.0f, startSizeMax = 1.0f;
    Color startColor{};
    float gravityModifier = 0.0f;  // times the physics gravity
    int maxParticles = 1000;
  };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;  // how many times it fires
    float interval = 0.01f;
  };
  struct Emission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst, PoolAllocator<Burst>> bursts;  // pooled: effects are made by the hundred
  };
  enum class ShapeKind { Cone, Sphere };
  struct Shape {
    bool enabled = true;
    ShapeKind kind = ShapeKind::Cone;
    float angle = 25.0f;  // cone half-angle, degrees, about the object's forward (+Z)
    float radius = 1.0f;  // cone base / sphere radius
  };
  struct SizeOverLifetime {
    bool enabled = false;
    float start = 1.0f, end = 1.0f;  // multipliers of the start size across the life
  };
  struct ColorOverLifetime {
    bool enabled = false;
    Color start{}, end{1, 1, 1, 0};  // multiplied with the start colour
  };
  struct Collision {
    bool enabled = false;
    uint32_t collidesWith = kAllLayers;
    float bounce = 0.0f;        // share of the normal speed kept after a hit
    float dampen = 0.0f;        // share of the speed lost at a hit
    float lifetimeLoss = 1.0f;  // share of the lifetime lost at a hit (1: the particle dies)
    bool sendCollisionMessages = true;
  };

  Main main;
  Emission emission;
  Shape shape;
  SizeOverLifetime sizeOverLifetime;
  ColorOverLifetime colorOverLifetime;
  Collision collision;

  ParticleSystem();

  void play();
  // Stops emitting; live particles run out (or vanish at once with `clear`).
  void stop(bool clearParticles = false);
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing or with live particles.
  bool isAlive() const;
  float playTime() const { return time_; }
  int particleCount() const;
  // Read-only view for the renderer; dead entries have alive == false.
  std::span<const Particle> particles() const { return particles_; }

  // Advances by `dt` seconds (the AfterLateUpdate stage calls this with the frame time).
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 private:
  void emitOne();
  void runEmission(float from, float to);
  void moveParticles(float dt);
  void collide(Particle& p, const Vec3& from, std::vector<GameObject*>& hits);
  void reportHits(const std::vector<GameObject*>& hits);

  std::vector<Particle, PoolAllocator<Particle>> particles_;  // a freed system's room goes to the next
  Random rng_;
  bool playing_ = false;
  float time_ = 0;      // time since play, delay included
  float emitDebt_ = 0;  // fractional particles owed by the rate
};

}  // namespace vorn
