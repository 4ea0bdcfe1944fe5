// The hero's combo state machine: punch and kick presses pick which attack plays.
#pragma once
#include "game/combat/combo_state.h"
#include "platform/core/core.h"

namespace vorn {

class AnimationControl;
class FightButton;

class PlayerAttack : public Component {
  VORN_COMPONENT(PlayerAttack)

 public:
  void onCreate() override;
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  ComboState state() const { return current_Combo_State; }
  // Reads as the full default while the timer is stopped, so check timerRunning() before treating
  // it as a countdown.
  float timeLeft() const { return current_Combo_Timer; }
  bool timerRunning() const { return activateTimerToReset; }

 private:
  void comboStep();
  void timerStep();
  void restartTimer();
  void playAttack(ComboState s);

  Ref<AnimationControl> player_anim;
  // Set by an accepted press and cleared when the time runs out, together with the return to NONE.
  bool activateTimerToReset = false;
  float default_Combo_Timer = 0.4f;
  // Seconds left for the next press; refilled from default_Combo_Timer.
  float current_Combo_Timer = 0.4f;
  ComboState current_Combo_State = ComboState::NONE;
  // Filled in start() if the ButtonManager is found; comboStep() skips a button that is missing.
  Ref<FightButton> m_Kick;
  Ref<FightButton> m_Punch;
};

}  // namespace vorn
