#include "content/prefabs/effects.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/core.h"
#include "platform/physics/particle_system.h"
#include "game/menus/deactivate_objects.h"
#include "content/assets/sounds.h"

namespace vorn::content {

namespace {
ParticleSystem& burst(GameObject& obj, int count, float duration) {
  auto& ps = obj.addComponent<ParticleSystem>();
  ps.main.duration = duration;
  ps.main.loop = false;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {ParticleSystem::Burst{0, count, 1, 0.01f}};
  return ps;
}

void soundOnSpawn(World& world, GameObject& obj, const char* clip, float volume) {
  auto& src = obj.addComponent<AudioSource>();
  src.clip = soundClip(world, clip);
  src.volume = volume;
  src.playOnAwake = true;
}

GameObject& buildHitFx(World& world) {
  GameObject& root = world.createObject(kHitFxTemplate);
  auto& sparks = burst(root, 16, 0.4f);
  sparks.main.startLifetimeMin = 0.18f;
  sparks.main.startLifetimeMax = 0.32f;
  sparks.main.startSpeedMin = 3.0f;
  sparks.main.startSpeedMax = 7.0f;
  sparks.main.startSizeMin = 0.12f;
  sparks.main.startSizeMax = 0.24f;
  sparks.main.startColor = Color(1.0f, 0.86f, 0.35f);
  sparks.main.gravityModifier = 0.6f;
  sparks.shape.kind = ParticleSystem::ShapeKind::Sphere;
  sparks.shape.radius = 0.15f;
  sparks.sizeOverLifetime = {true, 1.0f, 0.1f};
  sparks.colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 0.3f, 0.1f, 0)};

  GameObject& flash = world.createObject("Flash", &root.transform());
  auto& f = burst(flash, 3, 0.2f);
  f.main.startLifetimeMin = f.main.startLifetimeMax = 0.12f;
  f.main.startSpeedMin = f.main.startSpeedMax = 0.0f;
  f.main.startSizeMin = 0.6f;
  f.main.startSizeMax = 0.9f;
  f.main.startColor = Color(1, 1, 0.9f, 0.9f);
  f.shape.enabled = false;
  f.sizeOverLifetime = {true, 0.6f, 1.6f};
  f.colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 1, 1, 0)};

  soundOnSpawn(world, root, sound::kPunchImpact, 0.9f);
  root.addComponent<DeactivateObjects>(1.0f);
  return root;
}

// One ring of particles thrown forward from chest height; they die on the first enemy they touch.
ParticleSystem& shockRing(World& world, GameObject& root, const std::string& name, int count, Color color, float speed,
                          float angle = 55, float yaw = 0) {
  GameObject& obj = world.createObject(name, &root.transform());
  obj.transform().setLocalPosition(Vec3(0, 1.0f, 0));
  obj.transform().setLocalEulerAngles(Vec3(0, yaw, 0));
  auto& ps = burst(obj, count, 1.0f);
  ps.main.startLifetimeMin = 0.45f;
  ps.main.startLifetimeMax = 0.6f;
  // One crisp front: the wave reaches a body within a frame, a single hit from each sector.
  ps.main.startSpeedMin = speed;
  ps.main.startSpeedMax = speed;
  ps.main.startSizeMin = 0.22f;
  ps.main.startSizeMax = 0.38f;
  ps.main.startColor = color;
  ps.shape.kind = ParticleSystem::ShapeKind::Cone;
  ps.shape.angle = angle;
  ps.shape.radius = 0.1f;
  ps.sizeOverLifetime = {true, 0.8f, 1.6f};
  ps.colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 1, 1, 0)};
  ps.collision.enabled = true;
  ps.collision.collidesWith = layerBit(kStandingEnemyLayer);
  ps.collision.lifetimeLoss = 1.0f;
  return ps;
}

GameObject& buildClap(World& world) {
  GameObject& root = world.createObject(kClapTemplate);
  // The dust ring at the hero's feet; its duration is the effect's lifetime.
  auto& dust = burst(root, 40, 1.6f);
  dust.main.startLifetimeMin = 0.6f;
  dust.main.startLifetimeMax = 1.0f;
  dust.main.startSpeedMin = 5.0f;
  dust.main.startSpeedMax = 8.0f;
  dust.main.startSizeMin = 0.35f;
  dust.main.startSizeMax = 0.6f;
  dust.main.startColor = Color(0.85f, 0.82f, 0.75f, 0.8f);
  dust.shape.kind = ParticleSystem::ShapeKind::Cone;
  dust.shape.angle = 85;
  dust.shape.radius = 0.8f;
  dust.sizeOverLifetime = {true, 1.0f, 2.4f};
  dust.colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 1, 1, 0)};
  // The wave rolls out all round, so a hero hemmed in hits whoever stands by him; the sparks
  // fly the way he last moved.
  constexpr int kWaveSectors = 6;
  for (int i = 0; i < kWaveSectors; ++i)
    shockRing(world, root, "ShockWave " + std::to_string(i + 1), 8, Color(0.55f, 0.8f, 1.0f, 0.9f), 16.0f, 30,
              360.0f * static_cast<float>(i) / kWaveSectors);
  shockRing(world, root, "Sparks", 18, Color(1.0f, 0.95f, 0.5f, 1.0f), 12.0f);
  soundOnSpawn(world, root, sound::kClap, 1.0f);
  return root;
}
}  // namespace

void registerEffects(World& world) {
  world.registerTemplate(kHitFxTemplate, buildHitFx);
  world.registerTemplate(kClapTemplate, buildClap);
}

}  // namespace vorn::content
