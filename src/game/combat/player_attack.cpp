/*
 * Turns punch and kick presses into a chain of attacks, with current_Combo_State holding the last
 * accepted step. Each update handles presses first and then runs the timer. An accepted press
 * refills the timer, and when it runs out the state returns to NONE. PUNCH_3 and KICK_2 accept
 * nothing more until then.
 */
#include "game/combat/player_attack.h"

#include "game/hero/animation_control.h"
#include "game/shared/button_manager.h"
#include "game/shared/fight_button.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PlayerAttack);

namespace {
FightButton* fightButtonOn(const ObjectRef& obj) { return obj ? obj->getComponent<FightButton>() : nullptr; }
}  // namespace

void PlayerAttack::onCreate() { player_anim = gameObject().getComponent<AnimationControl>(); }

void PlayerAttack::start() {
  if (ButtonManager* bm = ButtonManager::find(world())) {
    m_Kick = fightButtonOn(bm->Kick);
    m_Punch = fightButtonOn(bm->Punch);
  }
  current_Combo_Timer = default_Combo_Timer;
  current_Combo_State = ComboState::NONE;
}

void PlayerAttack::update() {
  comboStep();
  timerStep();
}

void PlayerAttack::comboStep() {
  using enum ComboState;
  if (m_Punch && m_Punch->buttonPressed) {
    // Clearing the flag consumes the press; left set, one tap would advance the chain on every
    // frame.
    m_Punch->buttonPressed = false;
    // A finished chain swallows the press, and the kick waits for the next frame.
    if (current_Combo_State == PUNCH_3 || current_Combo_State == KICK_1 || current_Combo_State == KICK_2) return;
    restartTimer();
    // Relies on the punches having consecutive values: NONE (0) becomes PUNCH_1 (1) and PUNCH_2
    // (2) becomes PUNCH_3 (3). The check above keeps higher values out, so a punch never steps
    // into a kick.
    current_Combo_State = static_cast<ComboState>(static_cast<int32_t>(current_Combo_State) + 1);
    playAttack(current_Combo_State);
  }
  if (m_Kick && m_Kick->buttonPressed) {
    m_Kick->buttonPressed = false;
    if (current_Combo_State == PUNCH_3 || current_Combo_State == KICK_2) return;
    // A kick can follow NONE, PUNCH_1 or PUNCH_2 and gives KICK_1; a second one gives KICK_2.
    // Punch, punch, kick, kick therefore plays both punches and both kicks.
    current_Combo_State = current_Combo_State == KICK_1 ? KICK_2 : KICK_1;
    restartTimer();
    playAttack(current_Combo_State);
  }
}

void PlayerAttack::timerStep() {
  if (!activateTimerToReset) return;
  // The frame of the press already counts: 0.4 s less a frame of 0.016 s leaves 0.384 s.
  current_Combo_Timer -= time().deltaTime;
  if (current_Combo_Timer <= 0.0f) {
    activateTimerToReset = false;
    current_Combo_Timer = default_Combo_Timer;
    current_Combo_State = ComboState::NONE;
  }
}

void PlayerAttack::restartTimer() {
  activateTimerToReset = true;
  current_Combo_Timer = default_Combo_Timer;
}

void PlayerAttack::playAttack(ComboState s) {
  AnimationControl* a = player_anim.get();
  // State and timer have changed by now, so the combo advances even without an AnimationControl.
  if (!a) return;
  switch (s) {
    case ComboState::PUNCH_1: a->Punch1(); break;
    case ComboState::PUNCH_2: a->Punch2(); break;
    case ComboState::PUNCH_3: a->Punch3(); break;
    case ComboState::KICK_1: a->Kick1(); break;
    case ComboState::KICK_2: a->Kick2(); break;
    case ComboState::NONE: break;
  }
}

void PlayerAttack::reflect(Reflector& r) {
  r.field("player_anim", player_anim);
  r.field("activateTimerToReset", activateTimerToReset);
  r.field("default_Combo_Timer", default_Combo_Timer);
  r.field("current_Combo_Timer", current_Combo_Timer);
  // The names are listed in the order of the enum's values, so a new step must be added at the
  // same place in both.
  r.enumField("current_Combo_State", current_Combo_State, kComboStateNames);
  r.field("m_Kick", m_Kick);
  r.field("m_Punch", m_Punch);
}

}  // namespace vorn
