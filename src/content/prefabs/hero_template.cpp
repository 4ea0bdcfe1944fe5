// The hero: rigid body with rotation frozen and gravity off, capsule, walker, the hero's game
// components; the model with its animator, relays and attack points; the camera rig below it.
#include "game/combat/animation_delegate.h"
#include "game/combat/attack_controller.h"
#include "game/combat/health_script.h"
#include "game/combat/inner_animation_control.h"
#include "game/combat/player_attack.h"
#include "game/combat/thunder_clap.h"
#include "game/hero/animation_control.h"
#include "game/hero/camera_mouse_input.h"
#include "game/hero/character_keyboard_input.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/movement/movement_audio.h"
#include "platform/movement/third_person_camera_controller.h"
#include "platform/movement/turn_toward_velocity.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "game/combat/attack_aim.h"
#include "content/prefabs/attack_points.h"
#include "content/assets/controllers.h"
#include "content/prefabs/effects.h"
#include "content/assets/models.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"

namespace vorn::content {

namespace {
// Applied to the model alone. The capsule and the camera rig hang on the unscaled hero object, so
// changing this does not resize them.
constexpr float kHeroScale = 1.25f;
constexpr float kHeroHealth = 250;

void addBody(GameObject& hero) {
  auto& rb = hero.addComponent<Rigidbody>();
  rb.setMass(80);
  rb.setUseGravity(false);
  // Contacts cannot tip the capsule over, nor turn the camera rig that hangs below this object.
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  auto& capsule = hero.addComponent<CapsuleCollider>();
  capsule.setRadius(0.5f);
  capsule.setHeight(2.4f);
  // Half the height, so the capsule's lower end sits at the hero's origin: 1.2 - 2.4 / 2 = 0.
  capsule.setCenter(Vec3(0, 1.2f, 0));
  auto& walker = hero.addComponent<WalkerController>();
  // The 9 is the same number as CityPlan::kBuildingsLayer, written out here, so the two must
  // change together.
  walker.groundLayers = layerBit(0) | layerBit(9);  // the ground and the buildings' roofs
}

void addGameComponents(World& world, GameObject& hero) {
  hero.addComponent<CharacterKeyboardInput>();
  hero.addComponent<AnimationControl>();
  hero.addComponent<AnimationSpider>();
  auto& clap = hero.addComponent<ThunderClap>();
  // A template name, not an object: it has to match the name under which registerEffects registers
  // the clap.
  clap.clapPrefab = kClapTemplate;
  hero.addComponent<PlayerAttack>();
  hero.addComponent<AttackController>();  // R and T on a keyboard
  auto& health = hero.addComponent<HealthScript>();
  health.is_Player = true;
  health.health = kHeroHealth;
  hero.addComponent<AudioSource>().playOnAwake = false;
  hero.addComponent<MovementAudio>();
  (void)world;
}

// Builds from the bones outward: the body yields the bone map, the attack points are made from it,
// and the relay and the inner control are then given those points. The order cannot be changed,
// since each step takes the result of the one before.
void addModel(World& world, GameObject& hero) {
  GameObject& model = world.createObject("HeroModel", &hero.transform());
  model.transform().setLocalScale(Vec3(kHeroScale));
  BoneMap bones = buildHeroBody(world, model);
  AttackPoints points = addAttackPoints(world, bones, {layerBit(kEnemyLayer), 1.0f, 30, true, kHitFxTemplate});

  auto& animator = model.addComponent<Animator>();
  animator.controller = heroController();
  // A second audio source, separate from the one on the hero object, so the two can hold different
  // clips and settings.
  auto& channel = model.addComponent<AudioSource>();
  channel.playOnAwake = false;
  auto& relay = model.addComponent<AnimationDelegate>();
  wireRelay(world, relay, points);
  auto& inner = model.addComponent<InnerAnimationControl>();
  // These are the same points wireRelay received, so both components refer to one set of limbs.
  inner.Right_hand_attack = points.rightHand;
  inner.Left_hand_attack = points.leftHand;
  inner.Right_leg_attack = points.rightFoot;
  inner.Left_leg_attack = points.leftFoot;
  // Sits on the model, a sibling of the camera rig, so turning the model leaves the camera's
  // heading alone.
  model.addComponent<TurnTowardVelocity>();
  model.addComponent<AttackAim>();
}

void addCameraRig(World& world, GameObject& hero) {
  GameObject& rig = world.createObject("CameraRig", &hero.transform());
  // Level with the top of the capsule, which makes it the pivot the camera hangs from.
  rig.transform().setLocalPosition(Vec3(0, 2.4f, 0));
  rig.addComponent<CameraMouseInput>();
  rig.addComponent<ThirdPersonCameraController>();
  GameObject& cam = world.createObject("Main Camera", &rig.transform());
  cam.setTag("MainCamera");
  cam.transform().setLocalPosition(Vec3(0, 1.9f, -8.5f));
  // Tilted down so the view passes close to the rig's pivot: over 8.5 units, 13 degrees drops
  // about 1.96, against a camera height of 1.9.
  cam.transform().setLocalEulerAngles(Vec3(13, 0, 0));
  cam.addComponent<Camera>().fieldOfView = 55;
  cam.addComponent<AudioListener>();
  // The walker is looked up without a null check, so addBody must have run on this hero first.
  hero.getComponent<WalkerController>()->cameraTransform = &cam;
}

GameObject& buildHero(World& world) {
  GameObject& hero = world.createObject("Player");
  hero.setTag("Player");
  hero.setLayer(kPlayerLayer);
  // The body comes first because addCameraRig needs its walker; the model and the rig are both
  // children of the hero.
  addBody(hero);
  addGameComponents(world, hero);
  addModel(world, hero);
  addCameraRig(world, hero);
  return hero;
}
}  // namespace

void registerHero(World& world) { world.registerTemplate(kHeroTemplate, buildHero); }

}  // namespace vorn::content
