#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/module.h"

namespace vorn {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  void frame(float dt = kDt) { in.beginFrame(dt); }
  Input in;  // 1280x720 without a world
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndNamesIgnoreCase) {
  in.injectKey("Left Shift", true);
  frame();
  EXPECT_TRUE(in.key("left shift"));
  EXPECT_TRUE(in.keyDown("LEFT SHIFT"));
  EXPECT_FALSE(in.keyUp("Left Shift"));
  frame();
  EXPECT_TRUE(in.key("Left Shift"));
  EXPECT_FALSE(in.keyDown("Left Shift"));
  in.injectKey("Left Shift", false);
  frame();
  EXPECT_FALSE(in.key("Left Shift"));
  EXPECT_TRUE(in.keyUp("Left Shift"));
  frame();
  EXPECT_FALSE(in.keyUp("Left Shift"));
}

// A tap shorter than a frame: pressed and lifted between two frames, on every kind of input.
TEST_F(InputTest, ATapWithinOneFrameIsHeldForOneFrameThenReleased) {
  struct Case {
    const char* what;
    std::function<void(Input&, bool down)> press;
    std::function<bool(const Input&)> held, down, up;
  };
  const Case cases[] = {
      {"key", [](Input& i, bool d) { i.injectKey("Space", d); }, [](const Input& i) { return i.key("space"); },
       [](const Input& i) { return i.keyDown("space"); }, [](const Input& i) { return i.keyUp("space"); }},
      {"gamepad button", [](Input& i, bool d) { i.injectGamepadButton("a", d); },
       [](const Input& i) { return i.gamepadButton("a"); }, [](const Input& i) { return i.gamepadButtonDown("a"); },
       [](const Input& i) { return i.gamepadButtonUp("a"); }},
      {"mouse click", [](Input& i, bool d) { i.injectPointer(kMouseLeft, d ? PointerAction::Down : PointerAction::Up, {50, 50}); },
       [](const Input& i) { return i.mouseButton(0); }, [](const Input& i) { return i.mouseButtonDown(0); },
       [](const Input& i) { return i.mouseButtonUp(0); }},
      {"touch", [](Input& i, bool d) { i.injectTouch(0, d ? PointerAction::Down : PointerAction::Up, {50, 50}); },
       [](const Input& i) { return i.touchCount() == 1 && i.touches()[0].phase != TouchPhase::Ended; },
       [](const Input& i) { return i.touchCount() == 1 && i.touches()[0].phase == TouchPhase::Began; },
       [](const Input& i) { return i.touchCount() == 1 && i.touches()[0].phase == TouchPhase::Ended; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input input;
    c.press(input, true);
    c.press(input, false);
    input.beginFrame(kDt);
    EXPECT_TRUE(c.held(input));
    EXPECT_TRUE(c.down(input));
    EXPECT_FALSE(c.up(input));
    input.beginFrame(kDt);
    EXPECT_FALSE(c.held(input));
    EXPECT_FALSE(c.down(input));
    EXPECT_TRUE(c.up(input));
    input.beginFrame(kDt);
    EXPECT_FALSE(c.held(input));
    EXPECT_FALSE(c.up(input));

    // Two taps in one frame are two presses, one frame each.
    for (int i = 0; i < 2; ++i) {
      c.press(input, true);
      c.press(input, false);
    }
    int presses = 0;
    for (int f = 0; f < 6; ++f) {
      input.beginFrame(kDt);
      presses += c.down(input) ? 1 : 0;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(c.held(input));
  }
}

TEST_F(InputTest, AHeldBackLiftKeepsItsOrderAndHoldsBackNothingElse) {
  // A click at one place, then a move away: the lift waits a frame and happens where it was.
  in.injectPointer(kMouseLeft, PointerAction::Down, {100, 100});
  in.injectPointer(kMouseLeft, PointerAction::Up, {100, 100});
  in.injectMouseMove({300, 300});
  in.injectKey("W", true);   // another key goes down at once
  in.injectTouch(1, PointerAction::Down, {500, 500});
  frame();
  ASSERT_EQ(in.pointerEvents().size(), 2u);
  EXPECT_EQ(in.pointerEvents()[0].action, PointerAction::Down);
  EXPECT_EQ(in.pointerEvents()[1].id, 1);
  EXPECT_TRUE(in.key("w"));
  EXPECT_EQ(in.mousePosition(), Vec2(100, 620));
  frame();
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].action, PointerAction::Up);
  EXPECT_EQ(in.pointerEvents()[0].position, Vec2(100, 620));
  EXPECT_EQ(in.mousePosition(), Vec2(300, 420));

  // Letting everything go waits behind a held-back lift, so nothing is dropped or reordered.
  in.injectKey("J", true);
  in.injectKey("J", false);
  in.injectReleaseAll();
  frame();
  EXPECT_TRUE(in.key("j"));
  EXPECT_TRUE(in.key("w"));
  frame();
  EXPECT_FALSE(in.key("j"));
  EXPECT_FALSE(in.key("w"));
  EXPECT_EQ(in.touchCount(), 1);  // the finger, lifted in this frame
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, AStalledFrameAppliesItsWholeBacklog) {
  // Hundreds of events queued during a stall are no taps to spread over frames.
  for (int i = 0; i < 200; ++i) {
    in.injectKey("J", true);
    in.injectKey("J", false);
  }
  frame();
  EXPECT_TRUE(in.keyDown("j"));
  EXPECT_FALSE(in.key("j"));
  frame();
  EXPECT_FALSE(in.keyDown("j"));
  EXPECT_FALSE(in.keyUp("j"));
}

TEST_F(InputTest, TouchPhasesAcrossFramesWithScreenYUp) {
  in.injectTouch(0, PointerAction::Down, {100, 700});  // window pixels: near the bottom
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, Vec2(100, 20));

  frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);

  in.injectTouch(0, PointerAction::Move, {110, 690});
  in.injectTouch(0, PointerAction::Move, {120, 680});
  frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(20, 20));  // both moves, dragging upwards

  in.injectTouch(0, PointerAction::Up, {120, 680});
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, TouchListKeepsPressOrderAndIgnoresStrayEvents) {
  in.injectTouch(3, PointerAction::Move, {1, 1});  // never went down
  in.injectTouch(3, PointerAction::Up, {1, 1});
  in.injectTouch(1, PointerAction::Down, {10, 10});
  in.injectTouch(0, PointerAction::Down, {20, 20});
  frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].fingerId, 1);
  EXPECT_EQ(in.touches()[1].fingerId, 0);
  EXPECT_EQ(in.freeTouchId(), 2);
  in.injectTouch(1, PointerAction::Up, {10, 10});
  frame();
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].fingerId, 0);  // the survivor moves up to index 0
  EXPECT_EQ(in.freeTouchId(), 1);
  EXPECT_EQ(in.pointerEvents().size(), 0u);
}

TEST_F(InputTest, MousePointerMovesTheMouseAndReportsOrderedEvents) {
  in.injectPointer(kMouseLeft, PointerAction::Down, {10, 20});
  in.injectPointer(kMouseLeft, PointerAction::Move, {30, 40});
  in.injectPointer(kMouseLeft, PointerAction::Up, {50, 60});
  frame();
  EXPECT_TRUE(in.mouseButtonDown(0));
  EXPECT_TRUE(in.mouseButton(0));  // the lift of a press in the same frame waits a frame
  EXPECT_EQ(in.mousePosition(), Vec2(50, 660));
  // A lift somewhere else is a move there first.
  ASSERT_EQ(in.pointerEvents().size(), 3u);
  const PointerAction expected[] = {PointerAction::Down, PointerAction::Move, PointerAction::Move};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(in.pointerEvents()[i].action, expected[i]) << i;
  EXPECT_EQ(in.pointerEvents()[0].position, Vec2(10, 700));
  frame();
  EXPECT_TRUE(in.mouseButtonUp(0));
  EXPECT_FALSE(in.mouseButton(0));
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].action, PointerAction::Up);
  EXPECT_EQ(in.pointerEvents()[0].position, Vec2(50, 660));
  Vec2 press;
  ASSERT_TRUE(in.pressPosition(kMouseLeft, press));  // still known in the frame it lifted
  EXPECT_EQ(press, Vec2(10, 700));
  frame();
  EXPECT_FALSE(in.pressPosition(kMouseLeft, press));
  EXPECT_TRUE(in.pointerEvents().empty());
}

TEST_F(InputTest, ReleaseAllLiftsKeysButtonsAndTouches) {
  in.injectKey("W", true);
  in.injectMouseButton(1, true);
  in.injectTouch(0, PointerAction::Down, {5, 5});
  frame();
  in.injectReleaseAll();
  frame();
  EXPECT_FALSE(in.key("w"));
  EXPECT_TRUE(in.keyUp("w"));
  EXPECT_FALSE(in.mouseButton(1));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

// The axis after `frames` more frames of `dt`.
float axisAfter(Input& in, const char* axis, int frames, float dt = kDt) {
  for (int i = 0; i < frames; ++i) in.beginFrame(dt);
  return in.getAxis(axis);
}

TEST_F(InputTest, SmoothedAxisReachesOneAfterAThirdOfASecondAndSnapsOnReversal) {
  in.injectKey("d", true);
  EXPECT_NEAR(axisAfter(in, "Horizontal", 1), 0.05f, 1e-5f);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(axisAfter(in, "Horizontal", 9), 0.5f, 1e-5f);  // 10 frames = 1/6 s
  EXPECT_LT(axisAfter(in, "Horizontal", 9), 1.0f);             // 19 frames
  EXPECT_EQ(axisAfter(in, "Horizontal", 1), 1.0f);             // 20 frames = 1/3 s
  // Reversal: straight through 0 in the first frame, then on at the same rate.
  in.injectKey("d", false);
  in.injectKey("Left", true);
  EXPECT_NEAR(axisAfter(in, "Horizontal", 1), -0.05f, 1e-5f);
  EXPECT_EQ(axisAfter(in, "Horizontal", 19), -1.0f);
  // Released: falls back to 0 at the gravity rate, without snapping.
  in.injectKey("Left", false);
  EXPECT_NEAR(axisAfter(in, "Horizontal", 10), -0.5f, 1e-5f);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(axisAfter(in, "Horizontal", 10), 0.0f);
}

TEST_F(InputTest, OpposedKeysCancelAndJumpIsImmediate) {
  in.injectKey("w", true);
  in.injectKey("Down", true);
  in.injectKey("Space", true);
  frame();
  EXPECT_EQ(in.getAxis("Vertical"), 0.0f);
  EXPECT_EQ(in.getAxis("Jump"), 1.0f);
  in.injectKey("Space", false);
  frame();
  EXPECT_EQ(in.getAxis("Jump"), 0.0f);
}

TEST_F(InputTest, JumpReadsAsAButtonWithEdges) {
  in.injectKey("Space", true);
  frame();
  EXPECT_TRUE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.getButton("Jump"));
  frame();
  EXPECT_FALSE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.getButton("Jump"));
  in.injectKey("Space", false);
  in.injectGamepadButton("a", true);  // the pad's A takes over in the same frame
  frame();
  EXPECT_TRUE(in.getButtonUp("Jump"));
  EXPECT_TRUE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.getButton("Jump"));
  EXPECT_FALSE(in.getButton("Fire1"));
}

TEST_F(InputTest, GamepadStickWinsWhenDeflectedFurtherAndHasADeadZone) {
  in.injectGamepadAxis(GamepadAxis::LeftY, 0.1f);
  frame();
  EXPECT_EQ(in.getAxis("Vertical"), 0.0f);  // inside the dead zone
  in.injectGamepadAxis(GamepadAxis::LeftY, -1.0f);
  frame();
  EXPECT_EQ(in.getAxis("Vertical"), -1.0f);  // no smoothing on the stick
  in.injectKey("w", true);
  frame();
  EXPECT_EQ(in.getAxis("Vertical"), -1.0f);  // the keys' 0.05 is the smaller
  EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f);  // raw keys at full, a tie goes to the keys
  in.injectGamepadButton("A", true);
  frame();
  EXPECT_TRUE(in.gamepadButtonDown("a"));
  EXPECT_EQ(in.getAxis("Jump"), 1.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
  EXPECT_EQ(in.getAxis("Fire1"), 0.0f);
  EXPECT_EQ(in.getAxisRaw("Fire1"), 0.0f);
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_NE(Log::lines()[0].find("Fire1"), std::string::npos);
}

TEST(InputModule, FollowsTheWorldScreenAndAppliesEventsAtFrameStart) {
  Log::setEcho(false);
  World w;
  input::install(w);
  Input& in = *w.service<Input>();
  in.setScreenSize(800, 600);
  EXPECT_EQ(Screen::of(w).width, 800);
  in.injectTouch(0, PointerAction::Down, {0, 100});
  EXPECT_EQ(in.touchCount(), 0);  // queued until the frame starts
  w.step(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].position, Vec2(0, 500));
}

}  // namespace
}  // namespace vorn
