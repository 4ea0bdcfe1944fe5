// Operations that the clips of a body's model call: attack points, knock-down tags, sounds,
// the enemy's freeze while down, its removal after death, and the hero's last steps.
#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/core.h"

namespace vorn {

class AudioSource;
class EnemyMovement;

// The inline operations are thin: attack points go through setActive, switchOff or tag, and
// one-shot sounds through playOnChannel, so a change to one of those helpers reaches every
// operation built on it.
class AnimationDelegate : public Component {
  VORN_COMPONENT(AnimationDelegate)

 public:
  static constexpr int kStandingEnemyLayer = 11;
  static constexpr int kDownLayer = 0;

  void onCreate() override;
  void reflect(Reflector& r) override;

  // On and Off are separate calls, so a point stays live between them. AttackUniversal also
  // switches its own object off after a hit, so an Off call may find the point already inactive.
  void left_arm_attack_On() { setActive(left_arm_attack_point, true); }
  void left_arm_attack_Off() { switchOff(left_arm_attack_point); }
  void right_arm_attack_On() { setActive(right_arm_attack_point, true); }
  void right_arm_attack_Off() { switchOff(right_arm_attack_point); }
  void left_leg_attack_On() { setActive(left_leg_attack_point, true); }
  void left_leg_attack_Off() { switchOff(left_leg_attack_point); }
  void right_leg_attack_On() { setActive(right_leg_attack_point, true); }
  void right_leg_attack_Off() { switchOff(right_leg_attack_point); }
  // AttackUniversal reads "LeftArm" and "LeftLeg" from its own object and asks for a knock-down
  // when it finds either. The spelling must match there, or the blow counts as ordinary.
  void TagLeft_Arm() { tag(left_arm_attack_point, "LeftArm"); }
  void UnTagLeft_Arm() { tag(left_arm_attack_point, "Untagged"); }
  void TagLeft_Leg() { tag(left_leg_attack_point, "LeftLeg"); }
  void UnTagLeft_Leg() { tag(left_leg_attack_point, "Untagged"); }
  void Attack_FX();
  void Died_sound();
  void Enemy_knockDown_sound() { playOnChannel(fall_sound); }
  void Enemy_hitGround_sound() { playOnChannel(ground_hit_sound); }
  void web_Sound() { playOnChannel(web_sound); }
  void glide_Sound(bool isplay);
  void DisableMovement();
  void EnableMovement();
  // The target is named by a string, so renaming DeadObject means changing this text too. The
  // delay is two seconds.
  void DeactivateObject() { invoke("DeadObject", 2.0f); }
  void DeadObject();
  void spider_death();
  void Spider_dead_hide_controls();

  // The tag operations touch the two left points; the right ones are just switched on and off.
  ObjectRef left_arm_attack_point;
  ObjectRef right_arm_attack_point;
  ObjectRef left_leg_attack_point;
  ObjectRef right_leg_attack_point;
  ObjectRef deadObject;
  std::shared_ptr<AudioClip> whoost_Sound;
  std::shared_ptr<AudioClip> fall_sound;
  std::shared_ptr<AudioClip> ground_hit_sound;
  std::shared_ptr<AudioClip> dead_sound;
  std::shared_ptr<AudioClip> web_sound;
  std::shared_ptr<AudioClip> glide_sound;

 private:
  static void setActive(const ObjectRef& obj, bool active);
  static void switchOff(const ObjectRef& obj);
  static void tag(const ObjectRef& obj, const char* tag);
  void playOnChannel(const std::shared_ptr<AudioClip>& clip);
  GameObject* root() const;

  Ref<AudioSource> audioSource;
  Ref<EnemyMovement> enemyMovement;
};

}  // namespace vorn
