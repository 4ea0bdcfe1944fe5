// The hero model's own clip operations: its attack points, the grab's hand, the end-of-life
// steps of the controls, and the clap flag.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class CapsuleCollider;

class InnerAnimationControl : public Component {
  VORN_COMPONENT(InnerAnimationControl)

 public:
  static constexpr float kGrabWindow = 0.5f;
  static constexpr float kStandUpDelay = 0.5f;

  void start() override;
  void reflect(Reflector& r) override;

  void disableControls();
  void show_deadDialog();
  void make_clap_false();
  void make_Hand_grab();
  void relieve_enenmy();
  void right_arm_attack_On() { setActive(Right_hand_attack, true); }
  void right_arm_attack_Off() { offPair(Right_hand_attack, Left_hand_attack); }
  void left_arm_attack_On() { setActive(Left_hand_attack, true); }
  void left_arm_attack_Off() { offPair(Left_hand_attack, Right_hand_attack); }
  void right_leg_attack_On() { setActive(Right_leg_attack, true); }
  void right_leg_attack_Off() { offPair(Right_leg_attack, Left_leg_attack); }
  void left_leg_attack_On() { setActive(Left_leg_attack, true); }
  void left_leg_attack_Off() { offPair(Left_leg_attack, Right_leg_attack); }
  void Attack_FX() {}

  ObjectRef handGrabber;
  Ref<CapsuleCollider> enemyCollider;
  ObjectRef Right_hand_attack;
  ObjectRef Left_hand_attack;
  ObjectRef Right_leg_attack;
  ObjectRef Left_leg_attack;
  ObjectRef GameControls;

 private:
  static void setActive(const ObjectRef& obj, bool active);
  // Own point off unconditionally; the opposite point of the pair too when it is live.
  static void offPair(const ObjectRef& own, const ObjectRef& other);
  Routine off_grabber();
  Routine stand_up(ObjectRef enemy);
};

}  // namespace vorn
