// Animation events: once per pass over their time, in clip order, never after the state is left.
#include "fixture.h"
#include "param_names.h"

namespace vorn::test {
namespace {

// One row of the table: how a clip of one second is stepped and how often its event must fire.
struct PassCase {
  const char* what;
  bool loop;
  float eventTime;
  std::vector<float> steps;  // frame times handed to the animator
  int expected;              // calls of "hit"
};
// Found by GoogleTest through its name, so failures show the description of the case instead of
// raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }


class EventPasses : public AnimatorTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EventPasses, FireOncePerPass) {
  const PassCase& c = GetParam();
  controller->addState("Run", clip("run", 1.0f, {{c.eventTime, "hit"}})).setLoop(c.loop);
  use();
  // Feeds the times straight to the animator, so a step can be as long as the case needs.
  for (float dt : c.steps) animator->advance(dt);
  EXPECT_EQ(static_cast<int>(events->calls.size()), c.expected) << c.what;
}

// The counts follow from the summed steps. Looping for 2.6 s passes 0.5, 1.5 and 2.5, and the
// single step to 3.01 s passes the same three. An event at 0 fires on entry, at 1 and at 2 within
// 2.1 s, and one at the end fires at 1 and 2 within 2.0 s. The clip that holds its end runs for 5
// s and still fires once.
INSTANTIATE_TEST_SUITE_P(
    Steps, EventPasses,
    ::testing::Values(
        PassCase{"small steps, one pass", false, 0.5f, std::vector<float>(30, 0.05f), 1},
        PassCase{"one step jumps far past the time", false, 0.5f, {0.1f, 0.9f}, 1},
        PassCase{"frame lands exactly on the time", false, 0.5f, {0.25f, 0.25f, 0.25f}, 1},
        PassCase{"not reached yet", false, 0.5f, {0.2f, 0.2f}, 0},
        PassCase{"non-looping clip holds its end", false, 1.0f, std::vector<float>(50, 0.1f), 1},
        PassCase{"looping: each pass", true, 0.5f, std::vector<float>(26, 0.1f), 3},  // 0.5 1.5 2.5
        PassCase{"looping: one step over three passes", true, 0.5f, {0.01f, 3.0f}, 3},
        PassCase{"looping: event at the start, every pass and entry", true, 0.0f, std::vector<float>(21, 0.1f), 3},
        PassCase{"looping: event at the end", true, 1.0f, std::vector<float>(20, 0.1f), 2}),
    NameFromWhat());

TEST_F(AnimatorTest, EventsFireInClipOrderWithTheirArguments) {
  auto c = std::make_shared<AnimationClip>("combo", 1.0f);
  // Added out of order on purpose. Firing goes by time, and events with equal times keep the order
  // they were added in, so withInt comes before a at 0.2 and withText before withFloat at 0.4.
  c->event(0.6f, "c").event(0.2f, "withInt", 7).event(0.2f, "a").event(0.4f, "withText", std::string("left"));
  c->event(0.4f, "withFloat", 2.5f).event(0.5f, "withBool", true);
  controller->addState("Combo", c);
  use();
  animator->advance(1.0f);  // one step over all of them
  EXPECT_EQ(events->calls, (std::vector<std::string>{"withInt 7", "a", "withText left", "withFloat 2.500000",
                                                     "withBool true", "c"}));
}

TEST_F(AnimatorTest, LeavingAStateBeforeItsEventSkipsIt) {
  controller->addState("Punch", clip("punch", 1.0f, {{0.5f, "hit"}}));
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  use();
  // Stops short of the event at 0.5; the 2 s spent in Idle afterwards would have been enough to
  // reach it.
  animator->advance(0.3f);
  animator->play("Idle");
  for (int i = 0; i < 20; ++i) animator->advance(0.1f);
  EXPECT_TRUE(events->calls.empty());
}

TEST_F(AnimatorTest, AStateLeftByATransitionFiresNoMoreEventsWhileFadingOut) {
  controller->addBool("Go");
  controller->addState("Punch", clip("punch", 1.0f, {{0.5f, "hit"}}));
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  // The fade is long enough for Punch to cross its event while still blending out: it is left near
  // 0.3 and would reach 0.5 well within the 0.5 s.
  controller->addTransition("Punch", "Idle").when("Go").fade(0.5f);
  use();
  animator->advance(0.3f);
  animator->setBool("Go", true);
  for (int i = 0; i < 10; ++i) animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(events->calls.empty());
}

TEST_F(AnimatorTest, PlayFiresTheStartEventsInTheSameFrameAndRestartsARunningState) {
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Punch", clip("punch", 1.0f, {{0.0f, "a"}, {0.5f, "hit"}}));
  use();
  frames(2, 0.1f);
  animator->play("Punch");
  EXPECT_EQ(animator->currentStateName(), "Punch");  // at once, before the animation pass
  frames(1, 0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a"}));
  frames(2, 0.1f);  // t = 0.3
  animator->play("Punch");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
  frames(6, 0.1f);  // t = 0.6 of the second run
  // The second a comes from the restart, and hit appears once because the first run was cut off at
  // 0.3, before its event at 0.5.
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a", "a", "hit"}));
}

TEST_F(AnimatorTest, AStateEnteredByATransitionFiresItsStartEventsOnEntry) {
  controller->addTrigger("Attack");
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Punch", clip("punch", 1.0f, {{0.0f, "a"}}));
  controller->addTransition("Idle", "Punch").when("Attack");
  use();
  animator->advance(0.1f);
  animator->setTrigger("Attack");
  // One advance both takes the transition and fires the event at time 0; the next advance must not
  // fire it again.
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Punch");
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a"}));
  animator->advance(0.1f);
  EXPECT_EQ(events->calls.size(), 1u);
}

// All three events lie inside the single step of 0.5 s. The first one changes state, so b, due at
// the same time, and c, due later, are dropped. The start event of Hit waits for the next advance.
TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
  controller->addState("Punch", clip("punch", 1.0f, {{0.2f, "stop"}, {0.2f, "b"}, {0.4f, "c"}}));
  controller->addState("Hit", clip("hit", 1.0f, {{0.0f, "a"}}));
  use();
  events->onCall = [&](const std::string& w) {
    if (w == "stop") animator->play("Hit");
  };
  animator->advance(0.5f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"stop"}));
  animator->advance(0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"stop", "a"}));
}

TEST_F(AnimatorTest, AnEventThatDeactivatesItsObjectStopsTheRest) {
  controller->addState("Death", clip("death", 1.0f, {{0.2f, "stop"}, {0.3f, "b"}}));
  use();
  events->onCall = [&](const std::string& w) {
    if (w == "stop") model->setActive(false);
  };
  // Runs whole frames instead of calling advance directly; 0.5 s is enough to pass b at 0.3 if the
  // object were still active.
  frames(5, 0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"stop"}));
}

TEST_F(AnimatorTest, EventsReachEveryComponentOfTheObjectThatListsTheName) {
  // Added before use(), next to the listener that the fixture already provides on the same object.
  auto& second = model->addComponent<EventLog>();
  controller->addState("Punch", clip("punch", 1.0f, {{0.1f, "hit"}}));
  use();
  animator->advance(0.2f);
  EXPECT_EQ(events->calls.size(), 1u);
  EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(AnimatorTest, AnEventNobodyListensToIsLoggedOnceWithItsName) {
  controller->addState("Loop", clip("loop", 1.0f, {{0.5f, "Nobody_Here"}, {0.6f, "hit"}})).setLoop();
  use();
  // 4 s make four passes, so the unheard event comes up four times but is logged once, while hit
  // is delivered on each pass.
  for (int i = 0; i < 40; ++i) animator->advance(0.1f);
  EXPECT_EQ(countLines("Nobody_Here"), 1);
  EXPECT_EQ(events->calls.size(), 4u);  // the rest keeps working
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsEventsButPlayStillFiresTheStart) {
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Death", clip("death", 1.0f, {{0.0f, "a"}, {0.1f, "hit"}}));
  use();
  frames(1, 0.1f);
  world.setTimeScale(0);
  animator->play("Death");
  // With no time passing, the start event still fires, and only once over ten frames; the event at
  // 0.1 waits until the scale is back at 1.
  frames(10, 0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a"}));
  world.setTimeScale(1);
  frames(2, 0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a", "hit"}));
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// Plays a state from its update, as the game's drivers do.
class Player : public Component {
  VORN_COMPONENT(Player)
 public:
  Animator* animator = nullptr;
  std::string state;
  void update() override {
    // The name is cleared afterwards, so one request plays the state once; left in place, it would
    // restart the state on each update.
    if (!state.empty()) animator->play(state);
    state.clear();
  }
};

TEST_F(AnimatorTest, PlayFromAnUpdateFiresTheStartEventsInThatFramesAnimationPass) {
  controller->addState("Idle", clip("idle", 1.0f)).setLoop();
  controller->addState("Punch1", clip("punch", 1.0f, {{0.0f, "a"}}));
  use();
  auto& player = model->addComponent<Player>();
  player.animator = animator;
  frames(2, 0.1f);
  // The update of the next frame picks this up, and the animation pass of that same frame has to
  // fire the event at time 0.
  player.state = "Punch1";
  size_t before = Log::lines().size();
  frames(1, 0.1f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"a"}));
  // Starting a state from an update is ordinary use and must not add a line to the log.
  EXPECT_EQ(Log::lines().size(), before);
}

}  // namespace
}  // namespace vorn::test
