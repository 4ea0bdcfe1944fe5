// A thug: the root with rigid body, capsule, chase-and-attack loop and health; the model tagged
// "Enemy" with animator, relays and attack points; a floating health bar above it.
#include "game/combat/animation_delegate.h"
#include "game/combat/bill_bord.h"
#include "game/combat/health_script.h"
#include "game/enemies/enemy_animation.h"
#include "game/enemies/enemy_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/cull_group.h"
#include "platform/render/renderer.h"
#include "platform/ui/slider.h"
#include "content/prefabs/attack_points.h"
#include "content/assets/controllers.h"
#include "content/assets/models.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"
#include "game/combat/world_bar.h"

namespace vorn::content {

namespace {
// Scales the model object alone: the capsule and the health bar hang from the unscaled root, so
// changing this resizes the figure without moving either of them.
constexpr float kThugScale = 0.95f;
// Used both for the size of the red box and for the width handed to WorldBar; one constant keeps
// the two equal.
constexpr float kBarWidth = 0.9f;

void addBody(GameObject& root) {
  auto& rb = root.addComponent<Rigidbody>();
  rb.setMass(7);
  // Without this, a knock or an uneven contact could tip the capsule over and the model would lean
  // with it.
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  auto& capsule = root.addComponent<CapsuleCollider>();
  capsule.setRadius(0.35f);
  capsule.setHeight(1.8f);
  // Half the height: the capsule reaches from y 0 to 1.8, so the root's origin is at the thug's
  // feet. A new height needs a new centre as well.
  capsule.setCenter(Vec3(0, 0.9f, 0));
  root.addComponent<EnemyMovement>();
  root.addComponent<HealthScript>();
}

// The steps feed one another: the body yields the bones, the attack points are placed on those
// bones, and the relay is wired to the points last.
void addModel(World& world, GameObject& root) {
  GameObject& model = world.createObject("ThugModel", &root.transform());
  model.setTag("Enemy");
  model.transform().setLocalScale(Vec3(kThugScale));
  BoneMap bones = buildThugBody(world, model);
  // The mask holds the hero's layer and no other, so thugs and building walls are not among what
  // these points look for.
  AttackPoints points = addAttackPoints(world, bones, {layerBit(kPlayerLayer), 0.6f, 10, false, ""});
  model.addComponent<Animator>().controller = thugController();
  model.addComponent<EnemyAnimation>();
  auto& channel = model.addComponent<AudioSource>();
  channel.playOnAwake = false;
  auto& relay = model.addComponent<AnimationDelegate>();
  wireRelay(world, relay, points);
}

// Position and scale are local to `parent`, so a box turns and moves with the bar it belongs to.
GameObject& barBox(World& world, GameObject& parent, const char* name, Vec3 pos, Vec3 scale, Color c) {
  GameObject& box = world.createObject(name, &parent.transform());
  box.transform().setLocalPosition(pos);
  box.transform().setLocalScale(scale);
  auto& mr = box.addComponent<MeshRenderer>(MeshKind::Box, c);
  mr.castShadows = false;
  return box;
}

void addHealthBar(World& world, GameObject& root) {
  GameObject& holder = world.createObject("HealthBar", &root.transform());
  holder.transform().setLocalPosition(Vec3(0, 2.15f, 0));
  holder.addComponent<BillBord>();
  GameObject& bar = world.createObject("Bar", &holder.transform());
  auto& slider = bar.addComponent<Slider>();
  slider.interactable = false;
  slider.setValue(1);
  barBox(world, bar, "Back", {0, 0, 0.01f}, {kBarWidth + 0.06f, 0.13f, 0.02f}, Color(0.08f, 0.05f, 0.05f));
  GameObject& fill = barBox(world, bar, "Fill", {0, 0, -0.005f}, {kBarWidth, 0.08f, 0.02f}, Color(0.9f, 0.15f, 0.12f));
  auto& wb = bar.addComponent<WorldBar>();
  wb.fill = &fill;
  wb.width = kBarWidth;
  // Turned to the camera every frame, so its two boxes' bounds would be made anew each frame:
  // one sphere round the bar decides both.
  cullTogether(holder);
}

GameObject& buildThug(World& world) {
  GameObject& root = world.createObject("Thug");
  root.setLayer(kEnemyLayer);
  addBody(root);
  addModel(world, root);
  addHealthBar(world, root);
  return root;
}
}  // namespace

void registerThug(World& world) {
  world.registerTemplate(kThugTemplate, buildThug);
  thugController();  // its shared graph built now, not in the frame the first gang is copied in
}

}  // namespace vorn::content
