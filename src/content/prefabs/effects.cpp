#include "content/prefabs/effects.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/core.h"
#include "platform/physics/particle_system.h"
#include "platform/render/renderer.h"
#include "game/menus/deactivate_objects.h"
#include "content/assets/sounds.h"

namespace vorn::content {

namespace {
// What one burst's particles start with: lifetime, speed and size ranges, colour.
struct Look {
  float lifeMin, lifeMax;
  float speedMin, speedMax;
  float sizeMin, sizeMax;
  Color color;
};

ParticleSystem& burst(GameObject& obj, int count, float duration, const Look& look) {
  auto& ps = obj.addComponent<ParticleSystem>();
  ps.main.duration = duration;
  ps.main.loop = false;
  ps.main.startLifetimeMin = look.lifeMin;
  ps.main.startLifetimeMax = look.lifeMax;
  ps.main.startSpeedMin = look.speedMin;
  ps.main.startSpeedMax = look.speedMax;
  ps.main.startSizeMin = look.sizeMin;
  ps.main.startSizeMax = look.sizeMax;
  ps.main.startColor = look.color;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {ParticleSystem::Burst{0, count, 1, 0.01f}};
  return ps;
}

void cone(ParticleSystem& ps, float angle, float radius) {
  ps.shape.kind = ParticleSystem::ShapeKind::Cone;
  ps.shape.angle = angle;
  ps.shape.radius = radius;
}

// Grows (or shrinks) to `endSize` times its start size while it fades out.
void fadeOut(ParticleSystem& ps, float startSize, float endSize, Color end = Color(1, 1, 1, 0)) {
  ps.sizeOverLifetime = {true, startSize, endSize};
  ps.colorOverLifetime = {true, Color(1, 1, 1, 1), end};
}

// Particles that die on the first standing enemy they touch, which feels the hit.
void strikesEnemies(ParticleSystem& ps) {
  ps.collision.enabled = true;
  ps.collision.collidesWith = layerBit(kStandingEnemyLayer);
  ps.collision.lifetimeLoss = 1.0f;
}

void soundOnSpawn(World& world, GameObject& obj, const char* clip, float volume) {
  auto& src = obj.addComponent<AudioSource>();
  src.clip = soundClip(world, clip);
  src.volume = volume;
  src.playOnAwake = true;
}

GameObject& buildHitFx(World& world) {
  GameObject& root = world.createObject(kHitFxTemplate);
  auto& sparks = burst(root, 16, 0.4f, {0.18f, 0.32f, 3.0f, 7.0f, 0.12f, 0.24f, Color(1.0f, 0.86f, 0.35f)});
  sparks.main.gravityModifier = 0.6f;
  sparks.shape.kind = ParticleSystem::ShapeKind::Sphere;
  sparks.shape.radius = 0.15f;
  fadeOut(sparks, 1.0f, 0.1f, Color(1, 0.3f, 0.1f, 0));

  GameObject& flash = world.createObject("Flash", &root.transform());
  auto& f = burst(flash, 3, 0.2f, {0.12f, 0.12f, 0.0f, 0.0f, 0.6f, 0.9f, Color(1, 1, 0.9f, 0.9f)});
  f.shape.enabled = false;
  fadeOut(f, 0.6f, 1.6f);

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
  // One crisp front: the wave reaches a body within a frame, a single hit from each sector.
  auto& ps = burst(obj, count, 1.0f, {0.45f, 0.6f, speed, speed, 0.22f, 0.38f, color});
  cone(ps, angle, 0.1f);
  fadeOut(ps, 0.8f, 1.6f);
  strikesEnemies(ps);
  return ps;
}

GameObject& buildClap(World& world) {
  GameObject& root = world.createObject(kClapTemplate);
  // The dust ring at the hero's feet; its duration is the effect's lifetime.
  auto& dust = burst(root, 40, 1.6f, {0.6f, 1.0f, 5.0f, 8.0f, 0.35f, 0.6f, Color(0.85f, 0.82f, 0.75f, 0.8f)});
  cone(dust, 85, 0.8f);
  fadeOut(dust, 1.0f, 2.4f);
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

// Stone chunks thrown out low and up from the landing point, one sector of the ring.
void debrisSector(World& world, GameObject& root, int sector, int sectors) {
  GameObject& obj = world.createObject("Debris " + std::to_string(sector + 1), &root.transform());
  obj.transform().setLocalPosition(Vec3(0, 0.7f, 0));
  obj.transform().setLocalEulerAngles(Vec3(-6, 360.0f * static_cast<float>(sector) / sectors, 0));
  // Dense and low: whoever stands within a few strides of the landing is struck.
  auto& ps = burst(obj, 20, 1.2f, {0.55f, 0.8f, 10.0f, 13.0f, 0.18f, 0.36f, Color(0.5f, 0.45f, 0.4f, 1.0f)});
  ps.main.gravityModifier = 0.8f;
  cone(ps, 16, 0.4f);
  fadeOut(ps, 1.0f, 1.0f, Color(0.8f, 0.8f, 0.8f, 0));
  strikesEnemies(ps);
}

// The power landing: a dust cloud on the root (its duration is the burst's lifetime), a dust
// ring rolling along the ground, and debris sectors whose stones throw and hurt enemies.
GameObject& buildKankar(World& world) {
  GameObject& root = world.createObject(kKankarTemplate);
  auto& cloud = burst(root, 30, 1.5f, {0.8f, 1.3f, 1.5f, 3.0f, 0.9f, 1.5f, Color(0.7f, 0.64f, 0.55f, 0.7f)});
  cloud.shape.kind = ParticleSystem::ShapeKind::Sphere;
  cloud.shape.radius = 0.8f;
  fadeOut(cloud, 0.8f, 2.2f);

  GameObject& ring = world.createObject("DustRing", &root.transform());
  ring.transform().setLocalEulerAngles(Vec3(-90, 0, 0));  // the cone opens about +Z: turned to point up
  auto& dust = burst(ring, 60, 1.2f, {0.6f, 1.0f, 7.0f, 11.0f, 0.5f, 0.9f, Color(0.76f, 0.7f, 0.6f, 0.85f)});
  cone(dust, 86, 1.0f);
  fadeOut(dust, 1.0f, 2.6f);

  constexpr int kSectors = 12;
  for (int i = 0; i < kSectors; ++i) debrisSector(world, root, i, kSectors);
  return root;
}

// The anchor marker: a small white knot of web where the line is fixed.
GameObject& buildWebSpot(World& world) {
  GameObject& spot = world.createObject(kWebSpotTemplate);
  spot.setTag("WebSpots");
  spot.transform().setLocalScale(Vec3(0.45f));
  auto& mr = spot.addComponent<MeshRenderer>(MeshKind::Sphere, Color(0.95f, 0.96f, 1.0f, 0.9f));
  mr.castShadows = false;
  return spot;
}
}  // namespace

void registerEffects(World& world) {
  world.registerTemplate(kHitFxTemplate, buildHitFx);
  world.registerTemplate(kClapTemplate, buildClap);
  world.registerTemplate(kKankarTemplate, buildKankar);
  world.registerTemplate(kWebSpotTemplate, buildWebSpot);
}

}  // namespace vorn::content
