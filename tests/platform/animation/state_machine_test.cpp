// Parameters, conditions, triggers, exit times, any-state transitions and bad names.
#include "fixture.h"
#include "param_names.h"

namespace vorn::test {
namespace {

// A trigger is a flag that stays up, readable through getBool(), until a transition that asks for
// it is taken. Steps in a state with no such transition must not clear it.
TEST_F(AnimatorTest, ATriggerNoTransitionAcceptsStaysSetUntilOneTakesIt) {
  controller->addTrigger("Attack");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Ready", clip("ready", 0.5f));
  controller->addState("Punch", clip("punch", 1.0f));
  // Exit times count in lengths of the state and may go past 1: in this 1 s loop, 1.5 is the
  // middle of the second pass, which the first ten steps do not reach.
  controller->addTransition("Idle", "Ready").exitTime(1.5f);
  controller->addTransition("Ready", "Punch").when("Attack");
  use();
  animator->setTrigger("Attack");
  for (int i = 0; i < 10; ++i) animator->advance(0.1f);  // Idle has no use for it
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(animator->getBool("Attack"));
  for (int i = 0; i < 6; ++i) animator->advance(0.1f);  // 1.6 s: Ready, which takes it at once
  EXPECT_EQ(animator->currentStateName(), "Punch");
  EXPECT_FALSE(animator->getBool("Attack"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
  controller->addTrigger("Hit");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Flinch", clip("flinch", 1.0f));
  controller->addTransition("Idle", "Flinch").when("Hit");
  use();
  animator->setTrigger("Hit");
  // Without this call the next step would take Idle -> Flinch, since the trigger is its only
  // condition.
  animator->resetTrigger("Hit");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

// One row of the table below: `condition` is put on the transition A -> B, `set` changes
// parameters on the running animator, and `fires` tells whether one short step should then end in
// B.
struct ConditionCase {
  const char* what;
  std::function<void(Transition&)> condition;
  std::function<void(Animator&)> set;
  bool fires;
};
// GoogleTest finds this by argument-dependent lookup and prints the label for a case, so it has to
// stay in the namespace of ConditionCase.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.what; }


// Joins the animator fixture with a table row, so each case runs in a world and controller of its
// own.
class Conditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, DecideTheTransition) {
  const ConditionCase& c = GetParam();
  // These starting values are part of the cases: rows with an empty `set` rely on Grounded being
  // true and on Speed being below 0.1.
  controller->addFloat("Speed").addInt("Pick").addBool("Grounded", true);
  controller->addState("A", clip("a", 1.0f)).setLoop();
  controller->addState("B", clip("b", 1.0f)).setLoop();
  c.condition(controller->addTransition("A", "B"));
  use();
  // Values belong to the animator and not to the controller, so they are set only after use() has
  // joined the two.
  c.set(*animator);
  animator->advance(0.05f);
  EXPECT_EQ(animator->currentStateName(), c.fires ? "B" : "A") << c.what;
}

// Comparisons are strict: Speed 0.1 is not greater than 0.1, nor Pick 1 greater than 1. Conditions
// on one transition must all hold, so Grounded being true does not help while Speed is 0.5 against
// a limit of 1. A condition of the wrong kind for its parameter counts as not met.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Conditions,
    ::testing::Values(
        ConditionCase{"bool true", [](Transition& tr) { tr.when("Grounded"); }, [](Animator&) {}, true},
        ConditionCase{"bool false wanted", [](Transition& tr) { tr.whenNot("Grounded"); }, [](Animator&) {}, false},
        ConditionCase{"bool false set", [](Transition& tr) { tr.whenNot("Grounded"); },
                      [](Animator& a) { a.setBool("Grounded", false); }, true},
        ConditionCase{"float greater", [](Transition& tr) { tr.greater("Speed", 0.1f); },
                      [](Animator& a) { a.setFloat("Speed", 0.2f); }, true},
        ConditionCase{"float not greater", [](Transition& tr) { tr.greater("Speed", 0.1f); },
                      [](Animator& a) { a.setFloat("Speed", 0.1f); }, false},
        ConditionCase{"float less", [](Transition& tr) { tr.less("Speed", 0.1f); }, [](Animator&) {}, true},
        ConditionCase{"int equals", [](Transition& tr) { tr.equals("Pick", 2); },
                      [](Animator& a) { a.setInteger("Pick", 2); }, true},
        ConditionCase{"int differs", [](Transition& tr) { tr.notEqual("Pick", 0); },
                      [](Animator& a) { a.setInteger("Pick", 1); }, true},
        ConditionCase{"int greater", [](Transition& tr) { tr.greater("Pick", 1); },
                      [](Animator& a) { a.setInteger("Pick", 1); }, false},
        ConditionCase{"all of several", [](Transition& tr) { tr.when("Grounded").greater("Speed", 1); },
                      [](Animator& a) { a.setFloat("Speed", 0.5f); }, false},
        ConditionCase{"a bool tested as a number never holds", [](Transition& tr) { tr.greater("Grounded", 0); },
                      [](Animator&) {}, false}),
    NameFromWhat());

TEST_F(AnimatorTest, ExitTimeWaitsForItsPointOfTheState) {
  controller->addState("Punch", clip("punch", 1.0f));
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addTransition("Punch", "Idle").exitTime(0.9f);
  use();
  // Eight steps reach 0.8 of the 1 s clip, short of 0.9; the 0.15 s step after them goes past it
  // to 0.95.
  for (int i = 0; i < 8; ++i) animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Punch");
  animator->advance(0.15f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ALoopingStateOffersItsExitTimeOncePerPass) {
  controller->addBool("Tired");
  controller->addState("Run", clip("run", 1.0f)).setLoop();
  controller->addState("Stop", clip("stop", 1.0f));
  // Both parts are needed: Tired must be true in a step that crosses the half-way point of a pass,
  // at 0.5, 1.5 and so on.
  controller->addTransition("Run", "Stop").when("Tired").exitTime(0.5f);
  use();
  animator->advance(0.6f);
  animator->setBool("Tired", true);  // after this pass's 0.5
  // Now at 0.9. The step crosses no exit point, so Tired being true is not enough; a plain test
  // for "later than 0.5" would leave Run here.
  animator->advance(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Run");
  animator->advance(0.7f);  // 1.6: crosses 1.5
  EXPECT_EQ(animator->currentStateName(), "Stop");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyReenterWhenAllowed) {
  controller->addTrigger("Hit").addTrigger("Die").addBool("Moving", true);
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Walk", clip("walk", 1.0f)).setLoop();
  controller->addState("Flinch", clip("flinch", 1.0f));
  controller->addState("Death", clip("death", 1.0f));
  controller->addTransition("Idle", "Walk").when("Moving");
  // toSelf() lets a new Hit restart Flinch while it is already playing. The Death transition below
  // lacks it and so cannot interrupt itself.
  controller->addAnyStateTransition("Flinch").when("Hit").toSelf();
  controller->addAnyStateTransition("Death").when("Die");
  use();
  // Idle now has two ways out in the same step, as Moving is true from the start.
  animator->setTrigger("Hit");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Flinch");  // before Idle -> Walk
  // Moves well into Flinch, so that a normalized time under 0.2 further down can only come from a
  // restart.
  animator->advance(0.4f);
  animator->setTrigger("Hit");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Flinch");
  EXPECT_LT(animator->normalizedTime(), 0.2f);  // restarted
  animator->setTrigger("Die");
  animator->advance(0.1f);
  // Death is already the current state, so no transition can accept this second trigger. The 0.5 s
  // step therefore adds to the time already played instead of starting from zero.
  animator->setTrigger("Die");
  animator->advance(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Death");
  EXPECT_GT(animator->normalizedTime(), 0.4f);  // not re-entered by the second trigger
  EXPECT_TRUE(animator->getBool("Die"));        // which stays set
}

TEST_F(AnimatorTest, TheDefaultStateIsTheFirstOrTheNamedOne) {
  controller->addState("First", clip("first", 1.0f));
  controller->addState("Second", clip("second", 1.0f));
  use();
  // The starting state can be read before any step has run.
  EXPECT_EQ(animator->currentStateName(), "First");
  // The default decides where an animator starts, so a second one is made to see the change.
  controller->setDefaultState("Second");
  auto& other = world.createObject("Other").addComponent<Animator>();
  other.controller = controller;
  EXPECT_EQ(other.currentStateName(), "Second");
}

TEST_F(AnimatorTest, SpeedAndASpeedParameterScaleTime) {
  controller->addFloat("Mult", 2);
  controller->addState("Run", clip("run", 1.0f)).setLoop().setSpeed(1.5f).setSpeedParameter("Mult");
  use();
  animator->speed = 0.5f;
  animator->advance(0.1f);
  // The factors multiply: 0.1 s * 0.5 animator speed * 1.5 state speed * 2 from Mult = 0.15 s,
  // which is 0.15 of a 1 s clip.
  EXPECT_NEAR(animator->normalizedTime(), 0.15f, 1e-5f);
}

TEST_F(AnimatorTest, BadNamesAreLoggedOnceWithTheNameAndTheRestWorks) {
  controller->addFloat("Speed").addTrigger("Go");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Walk", clip("walk", 1.0f)).setLoop();
  // This faulty transition asks for the same trigger as the good one and stands before it; it must
  // neither be taken nor use up Go.
  controller->addTransition("Idle", "Nowhere").when("Go");
  // A condition on an unknown parameter has to count as not met. If it were ignored, the
  // transition would have no condition left and the animator would drift into Walk during the
  // loop.
  controller->addTransition("Idle", "Walk").when("Missing_Param");
  controller->addTransition("Idle", "Walk").when("Go");
  use();
  // Repeating the bad calls shows that each name is logged once and not once per call or frame.
  for (int i = 0; i < 3; ++i) {
    animator->play("No_Such_State");
    animator->setFloat("Not_A_Param", 1);
    animator->setBool("Speed", true);  // wrong kind
    // Reading an unknown parameter gives 0, even after an attempt to set it.
    EXPECT_EQ(animator->getFloat("Not_A_Param"), 0.0f);
    animator->advance(0.1f);
  }
  EXPECT_EQ(countLines("'No_Such_State'"), 1);
  EXPECT_EQ(countLines("'Not_A_Param'"), 1);
  EXPECT_EQ(countLines("'Nowhere'"), 1);
  EXPECT_EQ(countLines("'Missing_Param'"), 1);
  EXPECT_EQ(countLines("'Speed' is a float, not a bool"), 1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->setTrigger("Go");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Walk");
}

TEST_F(AnimatorTest, StatesAndTreesNamingMissingThingsAreLoggedOnceAndStillRun) {
  controller->addFloat("X");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop().setSpeedParameter("No_Speed");
  // Only the second axis is missing, so the tree still follows X, with the other coordinate at 0.
  controller->addState("Move").blend2D("X", "No_Y", {{clip("left", 1.0f), {-1, 0}}, {clip("right", 1.0f), {1, 0}}});
  controller->addState("Walk").blend1D("No_X", {{clip("slow", 1.0f), 0}, {clip("fast", 1.0f), 1}});
  controller->setDefaultState("No_Default");
  use();
  for (int i = 0; i < 3; ++i) {
    animator->advance(0.1f);
    // The name tables are rebuilt on each pass, yet the counts below stay at 1, so what has been
    // logged must outlast a rebuild.
    controller->addBool("Extra" + std::to_string(i));  // every change resolves the names again
  }
  for (const char* name : {"'No_Speed'", "'No_Y'", "'No_X'", "'No_Default'"}) EXPECT_EQ(countLines(name), 1) << name;
  EXPECT_EQ(animator->currentStateName(), "Idle");  // the first state stands in for the default
  EXPECT_NEAR(animator->normalizedTime(), 0.3f, 1e-5f);  // a missing speed multiplier reads 1
  for (const char* state : {"Move", "Walk"}) {
    // play() starts the state from its beginning, so the 0.25 s step alone gives the time checked
    // below.
    animator->play(state);
    animator->setFloat("X", 1);
    animator->advance(0.25f);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5f) << state;  // a missing axis reads 0
  }
}

TEST_F(AnimatorTest, NoControllerIsLoggedOnceAndNothingBreaks) {
  // Calls made before a controller is set are dropped, and together with the frames after them
  // they produce a single log line.
  animator->setFloat("Speed", 1);
  animator->play("Idle");
  frames(3, 0.1f);
  EXPECT_EQ(animator->currentStateName(), "");
  EXPECT_EQ(countLines("has no controller"), 1);
}

TEST_F(AnimatorTest, ChangingTheControllerWhileRunningKeepsStateAndValues) {
  controller->addFloat("Speed");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  use();
  animator->setFloat("Speed", 3);
  animator->advance(0.1f);
  // The controller grows while the animator runs on it. The next step has to take in the new state
  // and parameter without losing the current state or the value 3.
  controller->addState("Jump", clip("jump", 1.0f));
  controller->addBool("Air");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(animator->getFloat("Speed"), 3.0f);
  // play() shows in currentStateName() at once, with no step between.
  animator->play("Jump");
  EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST_F(AnimatorTest, ParametersAndStateAreReflectedAndTheStateCanBeSet) {
  controller->addFloat("HorizontalSpeed").addInt("SwingRandom").addBool("IsGrounded").addTrigger("Walk");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Punch1", clip("punch", 1.0f));
  use();
  animator->setFloat("HorizontalSpeed", 2.5f);
  animator->setInteger("SwingRandom", 1);
  animator->setBool("IsGrounded", true);
  // The first probe only reads: it copies each field as text into `values`, with floats in
  // std::to_string's six decimals.
  FieldProbe r;
  animator->reflect(r);
  EXPECT_EQ(r.values["state"], "Idle");
  EXPECT_EQ(r.values["HorizontalSpeed"], "2.500000");
  EXPECT_EQ(r.values["SwingRandom"], "1");
  EXPECT_EQ(r.values["IsGrounded"], "true");
  // A trigger is listed like a bool, and false means that it is not set.
  EXPECT_EQ(r.values["Walk"], "false");
  FieldProbe w;
  // The second probe replaces the text of "state" while reflect() runs, and the animator must act
  // on the changed text before that call returns.
  w.writes["state"] = "Punch1";
  animator->reflect(w);
  EXPECT_EQ(animator->currentStateName(), "Punch1");
  // Operations are called by name, as a script would do it; ran() tells that the name and argument
  // were accepted.
  EXPECT_TRUE(callOperation(*animator, "SetTrigger", std::string("Walk")).ran());
  EXPECT_TRUE(animator->getBool("Walk"));
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
  controller->addState("Run", clip("run", 1.0f, {{0.5f, "hit"}})).setLoop();
  use();
  // World frames are used rather than advance(), because being disabled matters to the world's own
  // stepping.
  frames(2, 0.1f);
  animator->setEnabled(false);
  frames(10, 0.1f);
  EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-5f);
  EXPECT_TRUE(events->calls.empty());
  animator->setEnabled(true);
  // Time goes on from 0.2 and reaches 0.6, crossing the event at 0.5 once. Had the disabled second
  // been counted, the time check above would have failed.
  frames(4, 0.1f);
  EXPECT_EQ(events->calls.size(), 1u);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(AnimatorTest, DegenerateControllersRunWithoutHarm) {
  // The animator runs on an empty controller first, so the states added below must be picked up
  // later, with the first of them becoming the current one.
  use();  // no states at all
  frames(2, 0.1f);
  animator->play("Anything");
  EXPECT_EQ(animator->currentStateName(), "");
  controller->addFloat("X");
  controller->addState("EmptyTree").blend1D("X", {});
  controller->addState("NoClip");
  // With a length of 0, elapsed time divided by length has no finite answer, so the passes of this
  // loop cannot be worked out that way.
  controller->addState("Instant", clip("instant", 0.0f, {{0.0f, "hit"}})).setLoop();
  controller->addTransition("EmptyTree", "NoClip").exitTime(1);
  // Three frames make only 0.3 s, yet an exit time of 1 is reached: a tree without children has no
  // length to wait for.
  frames(3, 0.1f);
  EXPECT_EQ(animator->currentStateName(), "NoClip");
  animator->play("Instant");
  frames(1, 0.1f);  // a clip of no length still counts its passes, a bounded number a frame
  EXPECT_GE(events->calls.size(), 1u);
  EXPECT_LE(events->calls.size(), 65u);
}

}  // namespace
}  // namespace vorn::test
