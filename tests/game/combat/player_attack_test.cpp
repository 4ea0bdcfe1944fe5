// The combo state machine, frame by frame, and the fight buttons that show only on the ground.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/combat/player_attack.h"
#include "game/shared/fight_button.h"
#include "platform/input/input.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

using enum ComboState;

// One frame: the presses latched before it, its length, and what it must leave behind.
struct Step {
  const char* press;  // "P", "K", "PK", "PPP" (three taps in one frame) or ""
  float dt;
  ComboState state;
  const char* playing;  // the hero's animator state, or nullptr to skip
};

// One scenario of the table. Its steps run back to back with nothing reset between them, so each
// step starts from the combo and the time left by the one before.
struct Case {
  const char* name;
  std::vector<Step> steps;
};

// The numbers follow from a combo window of 0.4 s that an accepted press renews and every frame
// shortens, the frame of the press included. A punch with a 0.2 s frame leaves 0.2 s, and a second
// such frame leaves exactly zero, which ends the combo. A swallowed press renews nothing: after
// the third punch 0.1 s is left, so the fourth press's 0.3 s frame closes the window. Punches are
// handled before kicks within a frame.
const Case kCases[] = {
    {"three punches chain, a fourth is swallowed, a later one restarts",
     {{"P", 0.3f, PUNCH_1, "Punch1"},
      {"P", 0.3f, PUNCH_2, "Punch2"},
      {"P", 0.3f, PUNCH_3, "Punch3"},
      {"P", 0.3f, NONE, "Punch3"},  // swallowed, and the window of the third closes
      {"P", 0.05f, PUNCH_1, "Punch1"}}},
    {"punch and kick in one frame from rest end at the first kick",
     {{"PK", 0.05f, KICK_1, "Kick1"}}},
    {"punch and kick in one frame after a kick: the punch is swallowed, the kick waits a frame",
     {{"K", 0.05f, KICK_1, "Kick1"}, {"PK", 0.05f, KICK_1, "Kick1"}, {"", 0.05f, KICK_2, "Kick2"}}},
    {"two punches 0.5 s apart both start a combo",
     {{"P", 0.5f / 3, PUNCH_1, "Punch1"}, {"", 0.5f / 3, PUNCH_1, nullptr}, {"", 0.5f / 3, NONE, nullptr},
      {"P", 0.05f, PUNCH_1, "Punch1"}}},
    {"a remaining time of exactly zero ends the combo", {{"P", 0.2f, PUNCH_1, "Punch1"}, {"", 0.2f, NONE, nullptr}}},
    {"several taps within one frame count once", {{"PPP", 0.05f, PUNCH_1, "Punch1"}}},
    {"kick chain ends at the second kick", {{"K", 0.1f, KICK_1, "Kick1"}, {"K", 0.1f, KICK_2, "Kick2"},
                                            {"K", 0.1f, KICK_2, "Kick2"}, {"P", 0.1f, KICK_2, "Kick2"}}},
    {"punches flow into kicks", {{"P", 0.1f, PUNCH_1, "Punch1"}, {"P", 0.1f, PUNCH_2, "Punch2"},
                                 {"K", 0.1f, KICK_1, "Kick1"}, {"K", 0.1f, KICK_2, "Kick2"}}},
    {"a kick after the third punch is ignored", {{"P", 0.1f, PUNCH_1, nullptr}, {"P", 0.1f, PUNCH_2, nullptr},
                                                 {"P", 0.1f, PUNCH_3, "Punch3"}, {"K", 0.1f, PUNCH_3, "Punch3"}}},
    {"a punch after a kick is swallowed", {{"K", 0.1f, KICK_1, "Kick1"}, {"P", 0.1f, KICK_1, "Kick1"}}},
};

// Runs the combo in the fight scene after two settling frames. Both helpers dereference the
// component they look up, so the hero and the fight buttons must carry theirs.
class Combo : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  PlayerAttack& attack() { return *hero().getComponent<PlayerAttack>(); }
  FightButton& button(const ObjectRef& obj) { return *obj->getComponent<FightButton>(); }
};

TEST_F(Combo, Transitions) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // One step is not enough: it counts as 1/3 s, less than the 0.4 s window, while two make 2/3
    // s.
    g.world.step(1.0f);  // any earlier combo times out (frames are capped at 1/3 s)
    g.world.step(1.0f);
    // A leftover combo would falsify every step that follows, so the test stops here instead of
    // going on.
    ASSERT_EQ(attack().state(), NONE);
    int i = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE("step " + std::to_string(i++));
      // The taps come before the step so that this frame handles them. Any letter other than P
      // taps the kick button.
      for (const char* p = s.press; *p; ++p) (*p == 'P' ? button(buttons().Punch) : button(buttons().Kick)).Fightbtn();
      g.world.step(s.dt);
      EXPECT_EQ(attack().state(), s.state);
      if (s.playing) {
        EXPECT_EQ(heroAnim().currentStateName(), s.playing);
      }
    }
  }
}

// Starting from rest matters: the punch and then the kick are both accepted in one frame. After a
// kick, the swallowed punch would leave the kick latched for the next frame.
TEST_F(Combo, ConsumedPressesAreCleared) {
  button(buttons().Punch).Fightbtn();
  button(buttons().Kick).Fightbtn();
  g.frames(1);
  EXPECT_FALSE(button(buttons().Punch).buttonPressed);
  EXPECT_FALSE(button(buttons().Kick).buttonPressed);
}

TEST_F(Combo, FightButtonsHideInTheAirButALatchedPressIsStillHandled) {
  GameObject& punch = *buttons().Punch;
  GameObject& kick = *buttons().Kick;
  EXPECT_TRUE(punch.activeInHierarchy());
  hero().transform().setPosition(Vec3(0, 30, 0));
  // The press is latched before any frame runs, so the button has not yet been hidden by the jump
  // to height 30.
  button(buttons().Punch).Fightbtn();
  g.frames(3);
  EXPECT_FALSE(heroAnim().getBool("IsGrounded"));
  EXPECT_FALSE(punch.activeInHierarchy());
  EXPECT_FALSE(kick.activeInHierarchy());
  // Three frames are far shorter than the combo window, so the punch taken in the air still shows.
  EXPECT_EQ(attack().state(), PUNCH_1);
  hero().transform().setPosition(Vec3(0, 0.05f, 0));
  g.frames(10);
  EXPECT_TRUE(punch.activeInHierarchy());
  EXPECT_TRUE(kick.activeInHierarchy());
}

TEST_F(Combo, KeyboardAttacksPlayOutsideTheCombo) {
  Input& in = *g.world.service<Input>();
  std::set<std::string> punches, kicks;
  // Repeated presses give both variants a chance to appear. If each were picked by an even coin
  // flip, 24 presses would miss one about once in eight million runs.
  for (int i = 0; i < 24; ++i) {
    in.injectKey("R", true);
    g.frames(1);
    punches.insert(heroAnim().currentStateName());
    // The key is let go before the next round so that its next injection is a new press and not a
    // held key.
    in.injectKey("R", false);
    in.injectKey("T", true);
    g.frames(1);
    kicks.insert(heroAnim().currentStateName());
    in.injectKey("T", false);
    g.frames(1);
  }
  // Comparing whole sets also fails on an extra state, such as Punch3.
  EXPECT_EQ(punches, (std::set<std::string>{"Punch1", "Punch2"}));
  EXPECT_EQ(kicks, (std::set<std::string>{"Kick1", "Kick2"}));
  EXPECT_EQ(attack().state(), NONE);
}

}  // namespace
}  // namespace vorn
