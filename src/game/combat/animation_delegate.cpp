/*
 * Gives a fighter's model operations that are called by name: switching attack points, playing
 * sounds, taking an enemy down and letting it up again, removing the dead. The strings bound in
 * reflect are what callers must match, so renaming one breaks them even if the method stays. The
 * model carries this component and its Animator, while layer, rigidbody and removal belong to the
 * parent object. DisableMovement and EnableMovement are a pair over the same three things:
 * movement, layer and constraints.
 */
#include "game/combat/animation_delegate.h"

#include "platform/audio/clip_field.h"
#include "game/enemies/enemy_movement.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AnimationDelegate);

void AnimationDelegate::onCreate() {
  audioSource = gameObject().getComponent<AudioSource>();
  // The tag has to be in place before this runs. Without an EnemyMovement, DisableMovement and
  // EnableMovement return before changing anything.
  if (gameObject().compareTag("Enemy")) enemyMovement = gameObject().getComponentInParent<EnemyMovement>();
}

void AnimationDelegate::setActive(const ObjectRef& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

void AnimationDelegate::switchOff(const ObjectRef& obj) {
  // Only a point that is live in the scene is switched off; one under an inactive parent keeps its flag.
  if (GameObject* o = obj.get(); o && o->activeInHierarchy()) o->setActive(false);
}

void AnimationDelegate::tag(const ObjectRef& obj, const char* t) {
  if (GameObject* o = obj.get()) o->setTag(t);
}

// There is one source for these sounds, so the new clip takes the place of the one set before it.
// Without a source nothing plays.
void AnimationDelegate::playOnChannel(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* s = audioSource.get();
  if (!s) return;
  s->clip = clip;
  s->play();
}

void AnimationDelegate::Attack_FX() {
  if (AudioSource* s = audioSource.get()) s->volume = 0.2f;
  playOnChannel(whoost_Sound);
}

void AnimationDelegate::Died_sound() {
  // The volume stays on the shared source between sounds. After a swing has left it at 0.2, the
  // death sound would play at a fifth of its loudness without this line.
  if (AudioSource* s = audioSource.get()) s->volume = 1.0f;
  playOnChannel(dead_sound);
}

void AnimationDelegate::glide_Sound(bool isplay) {
  AudioSource* s = audioSource.get();
  if (!s) return;
  if (isplay) {
    s->clip = glide_sound;
    s->loop = true;
    s->play();
  } else {
    // Looping belongs to the source and not to the clip, so it is cleared here; otherwise the next
    // sound played on it would repeat.
    s->loop = false;
    s->stop();
  }
}

// Null when the model has no parent, so callers check before using it.
GameObject* AnimationDelegate::root() const {
  Transform* p = transform().parent();
  return p ? &p->gameObject() : nullptr;
}

void AnimationDelegate::DisableMovement() {
  EnemyMovement* m = enemyMovement.get();
  GameObject* body = root();
  if (!m || !body) return;
  // A body going down does not flinch: the flinch of a blow that landed in this very frame would
  // cut the knock-down short before the clip that lets it up again, and leave it frozen, out of
  // the hero's reach, for good.
  if (auto* a = gameObject().getComponent<Animator>()) a->resetTrigger("Hit");
  m->setEnabled(false);
  body->setLayer(kDownLayer);
  // Position and rotation are both held, so blows and gravity cannot shift the body while it is
  // down.
  if (auto* rb = body->getComponent<Rigidbody>()) rb->setConstraints(RigidbodyConstraints::FreezeAll);
}

void AnimationDelegate::EnableMovement() {
  EnemyMovement* m = enemyMovement.get();
  GameObject* body = root();
  if (!m || !body) return;
  m->setEnabled(true);
  body->setLayer(kStandingEnemyLayer);
  // Replaces the whole constraint set: position is free again, while rotation stays locked so that
  // physics cannot tip the body over.
  if (auto* rb = body->getComponent<Rigidbody>()) rb->setConstraints(RigidbodyConstraints::FreezeRotation);
}

void AnimationDelegate::DeadObject() {
  GameObject* body = root();
  if (!body) return;
  // The body vanishes at once, taking the model under it along; the object itself is destroyed
  // half a second later.
  body->setActive(false);
  world().destroy(*body, 0.5f);
}

void AnimationDelegate::spider_death() {
  setActive(deadObject, true);
  if (GameObject* hero = world().findWithTag("Player")) hero->setActive(false);
  // The hero's camera carried the listener; keep the dialog's sounds audible.
  if (GameObject* canvas = world().find("Canvas")) canvas->addComponent<AudioListener>();
  // Game time stops here, so whatever advances by scaled time stands still until the scale is set
  // back.
  world().setTimeScale(0);
}

void AnimationDelegate::Spider_dead_hide_controls() {
  if (GameObject* controls = world().find("In_GameControls")) controls->setActive(false);
}

void AnimationDelegate::reflect(Reflector& r) {
  r.field("left_arm_attack_point", left_arm_attack_point);
  r.field("right_arm_attack_point", right_arm_attack_point);
  r.field("left_leg_attack_point", left_leg_attack_point);
  r.field("right_leg_attack_point", right_leg_attack_point);
  r.field("audioSource", audioSource);
  r.field("enemyMovement", enemyMovement);
  r.field("deadObject", deadObject);
  // Clips are held by shared pointer and go through reflectClip with the world, unlike the plain
  // fields above.
  reflectClip(r, world(), "whoost_Sound", whoost_Sound);
  reflectClip(r, world(), "fall_sound", fall_sound);
  reflectClip(r, world(), "ground_hit_sound", ground_hit_sound);
  reflectClip(r, world(), "dead_sound", dead_sound);
  reflectClip(r, world(), "web_sound", web_sound);
  reflectClip(r, world(), "glide_sound", glide_sound);
  r.op("left_arm_attack_On", [this] { left_arm_attack_On(); });
  r.op("left_arm_attack_Off", [this] { left_arm_attack_Off(); });
  r.op("right_arm_attack_On", [this] { right_arm_attack_On(); });
  r.op("right_arm_attack_Off", [this] { right_arm_attack_Off(); });
  r.op("left_leg_attack_On", [this] { left_leg_attack_On(); });
  r.op("left_leg_attack_Off", [this] { left_leg_attack_Off(); });
  r.op("right_leg_attack_On", [this] { right_leg_attack_On(); });
  r.op("right_leg_attack_Off", [this] { right_leg_attack_Off(); });
  r.op("TagLeft_Arm", [this] { TagLeft_Arm(); });
  r.op("UnTagLeft_Arm", [this] { UnTagLeft_Arm(); });
  r.op("TagLeft_Leg", [this] { TagLeft_Leg(); });
  r.op("UnTagLeft_Leg", [this] { UnTagLeft_Leg(); });
  r.op("Attack_FX", [this] { Attack_FX(); });
  r.op("Died_sound", [this] { Died_sound(); });
  r.op("Enemy_knockDown_sound", [this] { Enemy_knockDown_sound(); });
  r.op("Enemy_hitGround_sound", [this] { Enemy_hitGround_sound(); });
  r.op("web_Sound", [this] { web_Sound(); });
  // The one operation here that takes an argument: true starts the looping glide sound, false
  // stops it.
  r.op("glide_Sound", [this](bool isplay) { glide_Sound(isplay); });
  r.op("DisableMovement", [this] { DisableMovement(); });
  r.op("EnableMovement", [this] { EnableMovement(); });
  r.op("DeactivateObject", [this] { DeactivateObject(); });
  r.op("DeadObject", [this] { DeadObject(); });
  r.op("spider_death", [this] { spider_death(); });
  r.op("Spider_dead_hide_controls", [this] { Spider_dead_hide_controls(); });
}

}  // namespace vorn
