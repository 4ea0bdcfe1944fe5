#include "content/prefabs/training_templates.h"

#include "content/assets/controllers.h"
#include "content/assets/models.h"
#include "content/assets/training_controllers.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"
#include "game/combat/animation_delegate.h"
#include "platform/audio/audio_source.h"
#include "platform/animation/animator.h"
#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace vorn::content {

namespace {
constexpr float kBodyHeight = 1.8f;
const Color kCanvasTan{0.78f, 0.66f, 0.47f, 1};

// A thug's body under `parent`, its colours washed towards `tint` by `share`.
GameObject& body(World& world, GameObject& parent, Color tint, float share) {
  GameObject& model = world.createObject("Model", &parent.transform());
  buildThugBody(world, model);
  for (MeshRenderer* mr : model.getComponentsInChildren<MeshRenderer>(true)) mr->color = math::lerp(mr->color, tint, share);
  return model;
}

GameObject& buildDummy(World& world) {
  GameObject& root = world.createObject("Dummy");
  root.setLayer(kEnemyLayer);  // where the clap's wave and the attack points look
  auto& capsule = root.addComponent<CapsuleCollider>();
  capsule.setRadius(0.35f);
  capsule.setHeight(kBodyHeight);
  capsule.setCenter(Vec3(0, kBodyHeight * 0.5f, 0));
  GameObject& model = body(world, root, kCanvasTan, 0.7f);
  model.addComponent<Animator>().controller = thugController();
  // The reaction clips' events: no attack points to switch, but the falls are heard.
  model.addComponent<AudioSource>().playOnAwake = false;
  auto& relay = model.addComponent<AnimationDelegate>();
  relay.fall_sound = soundClip(world, sound::kFall);
  relay.ground_hit_sound = soundClip(world, sound::kGroundHit);
  return root;
}

GameObject& buildStroller(World& world) {
  GameObject& root = world.createObject("Stroller");
  body(world, root, Color(0.35f, 0.75f, 0.55f, 1), 0.45f).addComponent<Animator>().controller = strollController();
  return root;
}

// The pivot is the box's centre, so the ground rays start just above its bottom.
GameObject& buildBoxWalker(World& world) {
  GameObject& root = world.createObject("Box Walker");
  auto& rb = root.addComponent<Rigidbody>();
  rb.setMass(60);
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  root.addComponent<BoxCollider>().setSize(Vec3(0.7f, kBodyHeight, 0.7f));
  root.addComponent<Animator>().controller = boxWalkerController();
  body(world, root, Color(0.35f, 0.55f, 0.95f, 1), 0.35f).transform().setLocalPosition(Vec3(0, -kBodyHeight * 0.5f, 0));
  return root;
}
}  // namespace

void registerTrainingTemplates(World& world) {
  world.registerTemplate(kDummyTemplate, buildDummy);
  world.registerTemplate(kStrollerTemplate, buildStroller);
  world.registerTemplate(kBoxWalkerTemplate, buildBoxWalker);
}

}  // namespace vorn::content
