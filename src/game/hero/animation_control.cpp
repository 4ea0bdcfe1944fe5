/*
 * Turns the walker's velocity into animator values each frame, then checks whether a power jump
 * begins. fixedUpdate copies the ThunderClap meter into powerMeter, and powerJumpStart reads that
 * copy from update. A power jump is a small state machine over two flags: the start sets isJump,
 * clears JumpKeyPressed and pins the enemies, and OnLand reverses all three. Attack, hit and death
 * states go through playState, which holds back every state but "Death" once the hero has died.
 */
#include "game/hero/animation_control.h"

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_movement.h"
#include "game/hero/character_keyboard_input.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_field.h"
#include "platform/input/input.h"
#include "platform/movement/character_controller.h"
#include "platform/movement/movement_audio.h"
#include "platform/physics/particle_system.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AnimationControl);
VORN_REGISTER_COMPONENT(AnimationSpider);
VORN_REGISTER_COMPONENT(AnimationController);

void AnimationControl::onCreate() {
  controller = gameObject().getComponent<CharacterController>();
  animator = gameObject().getComponentInChildren<Animator>();
  tr = &gameObject();
  chr = gameObject().getComponent<CharacterKeyboardInput>();
}

// The ids returned by add are kept so that onDisable removes exactly these two handlers. Without a
// walker nothing is subscribed, and OnLand then has no event to call it.
void AnimationControl::onEnable() {
  CharacterController* walker = controller.get();
  if (!walker) return;
  landId_ = walker->onLand.add([this](const Vec3& m) { OnLand(m); }, this);
  jumpId_ = walker->onJump.add([this](const Vec3& m) { OnJump(m); }, this);
}

void AnimationControl::onDisable() {
  CharacterController* walker = controller.get();
  if (!walker) return;
  walker->onLand.remove(landId_);
  walker->onJump.remove(jumpId_);
}

void AnimationControl::update() {
  CharacterController* walker = controller.get();
  Animator* a = animator.get();
  if (!walker || !a) return;
  Vec3 up = transform().up();
  Vec3 v = walker->velocity();
  // Splits the velocity along the hero's own up, so a tilted hero still gets a true vertical part.
  // With up (0, 1, 0) and velocity (3, -4, 0), u is (0, -4, 0) and h is (3, 0, 0).
  Vec3 u = up * glm::dot(v, up);
  Vec3 h = v - u;
  // A fixed share of the way each frame, whatever the frame time.
  oldMovementVelocity = math::lerp(oldMovementVelocity, h, smoothingFactor);
  // From here on h is the smoothed value. With a share of 0.8 and a walker going from rest to 5,
  // the animator sees 4 in the first frame and 4.8 in the second.
  h = oldMovementVelocity;
  float uLen = math::length(u);
  // A length has no sign, so the dot product with the unit direction puts it back: falling at 4
  // gives 4 * -1 = -4. The test for zero avoids dividing by a zero length.
  a->setFloat("VerticalSpeed", uLen > 0.0f ? uLen * glm::dot(u / uLen, up) : 0.0f);
  a->setFloat("HorizontalSpeed", math::length(h));
  powerJumpStart();
  a->setBool("IsGrounded", walker->isGrounded());
}

void AnimationControl::fixedUpdate() {
  // Without a ThunderClap the copy keeps its last value, which is 0 unless a scene set it.
  if (auto* clap = gameObject().getComponent<ThunderClap>()) powerMeter = clap->powerMeter;
}

void AnimationControl::powerJumpStart() {
  // The jump itself is the walker's, from the same button; in the air it counts too.
  CharacterKeyboardInput* input = chr.get();
  // A meter of exactly 30 is enough. JumpKeyPressed must still be true, which limits a held button
  // to one power jump until OnLand sets it again; powerMeter alone would not do, as it stays at
  // the old amount until the next fixedUpdate.
  if (!input || !input->IsJumpKeyPressed() || powerMeter < kPowerJumpCost || !JumpKeyPressed) return;
  // Tested before anything changes, so a fallen hero spends no power and pins no enemy.
  if (HealthScript::hasDied(gameObject())) return;
  isJump = true;
  JumpKeyPressed = false;
  if (auto* clap = gameObject().getComponent<ThunderClap>()) clap->reducePower(kPowerJumpCost);
  pinEnemies(true);
  if (Animator* a = animator.get()) a->play(kPowerJumpState);
}

void AnimationControl::OnLand(const Vec3&) {
  // Ordinary landings end here; the burst, the thud and the release of the enemies belong to a
  // power jump.
  if (!isJump) return;
  spawnBurst();
  isJump = false;
  pinEnemies(false);
  JumpKeyPressed = true;
}

void AnimationControl::spawnBurst() {
  Transform& hero = transform();
  GameObject* burst = world().instantiate(kankar, hero.position(), hero.rotation(), &hero);
  if (burst) {
    // Created under the hero for its pose, then handed to the hero's own parent, so that the
    // debris does not travel with the hero as he moves on.
    burst->transform().setParent(hero.parent(), true);
    burst->transform().setPosition(burst->transform().position() + Vec3(0, kBurstRaise, 0));
  }
  auto* audio = gameObject().getComponent<MovementAudio>();
  if (AudioSource* source = audio ? audio->audioSource() : nullptr; source && thud) source->playOneShot(thud);
  // Tested only after the sound, so the thud still plays when the template yields no object.
  if (!burst) return;
  auto* ps = burst->getComponent<ParticleSystem>();
  // The copy goes 0.02 before its particle duration runs out: a duration of 1 gives a delay of
  // 0.98. Without a particle system the delay is 0.
  world().destroy(*burst, ps ? ps->main.duration - 0.02f : 0.0f);
}

void AnimationControl::pinEnemies(bool pin) {
  // Gathered first and called after the walk, so whatever DisableJump or ReEnableJump does to the
  // scene cannot disturb the visit. Objects inactive in the hierarchy are left out.
  std::vector<EnemyMovement*> enemies;
  world().visit([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (EnemyMovement* m : o.getComponents<EnemyMovement>()) enemies.push_back(m);
    return true;
  });
  for (EnemyMovement* m : enemies) pin ? m->DisableJump() : m->ReEnableJump();
}

void AnimationControl::playState(const char* state) {
  // Only the death itself may play again over a fallen hero.
  if (HealthScript::hasDied(gameObject()) && std::string_view(state) != "Death") return;
  if (Animator* a = animator.get()) a->play(state);
}

// landId_ and jumpId_ are not listed: they are handles of the current subscription, and onEnable
// takes new ones.
void AnimationControl::reflect(Reflector& r) {
  r.field("controller", controller);
  r.field("animator", animator);
  r.field("tr", tr);
  r.field("chr", chr);
  r.field("isJump", isJump);
  r.field("JumpKeyPressed", JumpKeyPressed);
  r.field("kankar", kankar);
  r.field("powerMeter", powerMeter);
  reflectClip(r, world(), "thud", thud);
  r.field("smoothingFactor", smoothingFactor);
  r.field("oldMovementVelocity", oldMovementVelocity);
  r.op("Punch1", [this] { Punch1(); });
  r.op("Punch2", [this] { Punch2(); });
  r.op("Punch3", [this] { Punch3(); });
  r.op("Kick1", [this] { Kick1(); });
  r.op("Kick2", [this] { Kick2(); });
  r.op("Death", [this] { Death(); });
  r.op("player_hit", [this] { player_hit(); });
  r.op("player_hit2", [this] { player_hit2(); });
}

void AnimationSpider::start() { anim = gameObject().getComponentInChildren<Animator>(); }

void AnimationSpider::update() {
  Animator* a = anim.get();
  Input* input = world().service<Input>();
  if (!a || !input) return;
  a->setFloat("AxisX", input->getAxis("Horizontal"));
  a->setFloat("AxisY", input->getAxis("Vertical"));
}

void AnimationController::start() { animator = gameObject().getComponentInChildren<Animator>(); }

void AnimationController::run_vorn() {
  if (Animator* a = animator.get()) a->setTrigger("Walk");
}

void AnimationController::reflect(Reflector& r) {
  r.field("animator", animator);
  r.op("run_vorn", [this] { run_vorn(); });
}

void AnimationSpider::reflect(Reflector& r) { r.field("anim", anim); }

}  // namespace vorn
