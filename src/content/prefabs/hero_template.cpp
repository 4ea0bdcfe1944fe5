// The hero: rigid body with rotation frozen and gravity off, capsule, walker, the hero's game
// components; "PlayerData", the holder of the model that plays, with the model (animator, relays,
// attack points, web shooter, wall run, grabbing hand) below it; the camera rig. Every shop skin
// ("Skin/<name>") is the same model with another body, so it plays and swings the same way.
#include "game/combat/animation_delegate.h"
#include "game/combat/attack_aim.h"
#include "game/combat/attack_controller.h"
#include "game/combat/check_grabber.h"
#include "game/combat/grab_slam.h"
#include "game/combat/health_script.h"
#include "game/combat/inner_animation_control.h"
#include "game/combat/player_attack.h"
#include "game/combat/thunder_clap.h"
#include "game/hero/animation_control.h"
#include "game/hero/camera_mouse_input.h"
#include "game/hero/camera_traget_fix.h"
#include "game/hero/character_keyboard_input.h"
#include "game/traversal/grappling_gun.h"
#include "game/traversal/wall_run_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/movement/local_follow.h"
#include "platform/movement/movement_audio.h"
#include "platform/movement/third_person_camera_controller.h"
#include "platform/movement/turn_toward_velocity.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "content/prefabs/attack_points.h"
#include "content/assets/controllers.h"
#include "content/prefabs/effects.h"
#include "content/assets/models.h"
#include "content/assets/skins.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"

namespace vorn::content {

namespace {
constexpr float kHeroScale = 1.25f;
constexpr float kHeroHealth = 250;
// Light like a body the web can fling: the swing's kicks, pulls and thrust are sized for it.
constexpr float kHeroMass = 1.5f;
// On his feet the hero is a giant that the thugs cannot shove about.
constexpr float kPlantedMass = 80;
constexpr float kWallRunSpeed = 6;
// Wider than the web shooter's ground sphere, so a wall the hero leans on is not ground.
constexpr float kCapsuleRadius = 0.55f;
constexpr uint32_t kWalkable = layerBit(0) | layerBit(kBuildingsLayer);

void addBody(GameObject& hero) {
  auto& rb = hero.addComponent<Rigidbody>();
  rb.setMass(kHeroMass);
  rb.setUseGravity(false);
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  auto& capsule = hero.addComponent<CapsuleCollider>();
  capsule.setRadius(kCapsuleRadius);
  // The walker moves the hero: against a wall it leans on it slides, it does not stick.
  capsule.setFriction(0);
  capsule.setHeight(2.4f);
  capsule.setCenter(Vec3(0, 1.2f, 0));
  auto& walker = hero.addComponent<WalkerController>();
  walker.groundLayers = kWalkable;
  walker.plantedMass = kPlantedMass;
  // On a web the physics moves the hero: it falls as hard there as the walker makes it fall, so
  // swings arc as briskly as jumps do.
  float g = 9.81f;
  if (const Physics* physics = hero.world().service<Physics>()) g = math::length(physics->gravity());
  if (g > 0) rb.setGravityScale(walker.settings.gravity / g);
}

void addGameComponents(World& world, GameObject& hero) {
  hero.addComponent<CharacterKeyboardInput>();
  auto& driver = hero.addComponent<AnimationControl>();
  driver.kankar = kKankarTemplate;
  driver.thud = soundClip(world, sound::kThud);
  hero.addComponent<AnimationSpider>();
  auto& clap = hero.addComponent<ThunderClap>();
  clap.clapPrefab = kClapTemplate;
  hero.addComponent<PlayerAttack>();
  hero.addComponent<AttackController>();  // R and T on a keyboard
  hero.addComponent<GrabSlam>();          // C
  auto& health = hero.addComponent<HealthScript>();
  health.is_Player = true;
  health.health = kHeroHealth;
  hero.addComponent<AudioSource>().playOnAwake = false;
  hero.addComponent<MovementAudio>();
}

// The visible body below the model, pivoted so that tilted back onto a wall the feet rest on it:
// upright the skeleton stands at the model's origin; tilted -90 degrees about x its feet sit at
// (0, kFeetHeight, kFeetAhead) in model units, where the wall is.
GameObject& addBodyPivot(World& world, GameObject& model) {
  constexpr float kFeetHeight = 0.9f;
  constexpr float kFeetAhead = kCapsuleRadius / kHeroScale;
  const Vec3 skeleton{0, -(kFeetHeight + kFeetAhead) * 0.5f, (kFeetHeight - kFeetAhead) * 0.5f};
  GameObject& body = world.createObject("Body", &model.transform());
  body.transform().setLocalPosition(-skeleton);
  GameObject& bones = world.createObject("Skeleton", &body.transform());
  bones.transform().setLocalPosition(skeleton);
  return body;
}

GameObject& addHandGrabber(World& world, GameObject& hand) {
  GameObject& grabber = world.createObject("HandGrabber", &hand.transform());
  grabber.transform().setLocalPosition(Vec3(0, -0.1f, 0.05f));
  grabber.addComponent<CheckGrabber>().collisionLayerMask = layerBit(kEnemyLayer);
  grabber.setActive(false);
  return grabber;
}

// The web shooter; its `player` is the hero above the model, found when it starts (a skin's model
// is built on its own and put under the hero later).
void addWebShooter(World& world, GameObject& model, GameObject& hand) {
  GameObject& tip = world.createObject("WebTip", &hand.transform());
  tip.transform().setLocalPosition(Vec3(0, -0.12f, 0));
  auto& line = model.addComponent<LineRenderer>();
  line.width = 0.07f;
  line.color = Color(0.94f, 0.95f, 1.0f, 0.95f);
  line.castShadows = false;
  auto& gun = model.addComponent<GrapplingGun>();
  gun.whatIsGrappleable = layerBit(kBuildingsLayer);
  // The street, not the buildings: a wall the hero brushes or runs on must never read as ground
  // (roofs are still ground to the walker, which tells the animator).
  gun.whatIsGround = layerBit(0);
  gun.gunTip = &tip;
}
}  // namespace

GameObject& buildHeroModel(World& world, const std::string& name, std::span<const PartDef> parts) {
  GameObject& model = world.createObject(name);
  model.transform().setLocalScale(Vec3(kHeroScale));
  GameObject& body = addBodyPivot(world, model);
  BoneMap bones = buildHeroBody(world, body.transform().child(0).gameObject(), parts);
  AttackPoints points = addAttackPoints(world, bones, {layerBit(kEnemyLayer), 1.0f, 30, true, kHitFxTemplate});

  auto& animator = model.addComponent<Animator>();
  animator.controller = heroController();
  auto& channel = model.addComponent<AudioSource>();
  channel.playOnAwake = false;
  auto& relay = model.addComponent<AnimationDelegate>();
  wireRelay(world, relay, points);
  relay.web_sound = soundClip(world, sound::kWebShot);
  relay.glide_sound = soundClip(world, sound::kGlide);
  auto& inner = model.addComponent<InnerAnimationControl>();
  inner.Right_hand_attack = points.rightHand;
  inner.Left_hand_attack = points.leftHand;
  inner.Right_leg_attack = points.rightFoot;
  inner.Left_leg_attack = points.leftFoot;
  inner.handGrabber = &addHandGrabber(world, *bones.at("RightHand"));
  model.addComponent<TurnTowardVelocity>();
  model.addComponent<AttackAim>();
  addWebShooter(world, model, *bones.at("RightHand"));
  auto& wall = model.addComponent<WallRunCtrl>();  // its rigid body is the hero's, found at start
  wall.meshBody = &body;
  wall.WallRunLayers = layerBit(kBuildingsLayer);
  wall.WallRunSpeed = kWallRunSpeed;
  return model;
}

namespace {

void addModel(World& world, GameObject& hero) {
  GameObject& holder = world.createObject(kPlayerDataName, &hero.transform());
  buildHeroModel(world, kHeroModelName, heroParts()).transform().setParent(&holder.transform(), false);
}

// The rig turns with the player; its target shifts for swings and wall runs, and the camera
// glides after it, so the view opens out for a swing and settles back on landing.
void addCameraRig(World& world, GameObject& hero) {
  GameObject& rig = world.createObject("CameraRig", &hero.transform());
  rig.transform().setLocalPosition(Vec3(0, 2.4f, 0));
  rig.addComponent<CameraMouseInput>();
  auto& controller = rig.addComponent<ThirdPersonCameraController>();
  // The camera stays out of the ground and the buildings, never out of people.
  controller.collisionLayers = layerBit(0) | layerBit(kBuildingsLayer);
  // Over the right shoulder and from a little above: the hero is big enough to hide a thug
  // right in front of him from a camera straight behind.
  controller.shoulderOffset = Vec3(1.7f, 0.5f, 0);
  GameObject& target = world.createObject("CameraTarget", &rig.transform());
  target.transform().setLocalPosition(CameraTragetFIX::kGroundPosition);
  target.addComponent<CameraTragetFIX>().anim = hero.getComponentInChildren<Animator>();
  GameObject& cam = world.createObject("Main Camera", &rig.transform());
  cam.setTag("MainCamera");
  controller.cameraObject = &cam;  // the camera, not the target it follows
  auto& follow = cam.addComponent<LocalFollow>();
  follow.target = &target;
  follow.offset = Vec3(0, 1.9f, -5.8f);  // behind and above the target
  follow.smoothTime = 0.45f;
  follow.snap();
  cam.transform().setLocalEulerAngles(Vec3(13, 0, 0));
  auto& camera = cam.addComponent<Camera>();
  camera.fieldOfView = 55;
  camera.nearClipPlane = 0.2f;  // inside the probe's radius
  cam.addComponent<AudioListener>();
  hero.getComponent<WalkerController>()->cameraTransform = &cam;
}

GameObject& buildHero(World& world) {
  GameObject& hero = world.createObject("Player");
  hero.setTag("Player");
  hero.setLayer(kPlayerLayer);
  addBody(hero);
  addGameComponents(world, hero);
  addModel(world, hero);
  addCameraRig(world, hero);
  return hero;
}
}  // namespace

void registerHero(World& world) {
  world.registerTemplate(kHeroTemplate, buildHero);
  for (const SkinLook& skin : heroSkins())
    world.registerTemplate(skinTemplate(skin.name), [&skin](World& w) -> GameObject& {
      return buildHeroModel(w, skin.modelName, skin.parts);
    });
}

}  // namespace vorn::content
