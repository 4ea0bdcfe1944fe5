#include <gtest/gtest.h>

#include "app/script.h"
#include "platform/ui/joystick.h"
#include "platform/ui/virtual_control.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using Journal = std::vector<std::string>;

class CommandsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    input().setScreenSize(1280, 720);
    // Reference pixels scale by 2/3: the button covers window pixels x 0..200, y 520..720.
    probeBox("Button", {0, 0}, {300, 300});
    GameObject& bg = box("Stick", {1200, 0}, {300, 300});
    stick = &bg.addComponent<FixedJoystick>();
    bg.addComponent<VirtualControl>(role::kJoystick);
    ctx.advance = [this](int n) {
      for (int i = 0; i < n; ++i) frame();
    };
  }
  ScriptResult run(const std::string& text) { return runScript(ctx, text); }

  ScriptContext ctx{world};
  FixedJoystick* stick = nullptr;
};

TEST_F(CommandsTest, TapPressesNowAndLiftsOneFrameLater) {
  ASSERT_TRUE(run("tap Button").ok);
  EXPECT_TRUE(uiJournal().empty());  // lands with the next frame
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"Button down 0"}));
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"Button down 0", "Button up 0", "Button click 0"}));
}

TEST_F(CommandsTest, HoldReleasePointerAndKey) {
  ASSERT_TRUE(run("hold Button\nframes 3\nrelease Button\nframes 1").ok);
  EXPECT_EQ(uiJournal(), (Journal{"Button down 0", "Button up 0", "Button click 0"}));
  uiJournal().clear();
  // The mouse pressed over the button, lifted outside: no click (the lift lands a frame later).
  ASSERT_TRUE(run("pointer down -1 100 600\npointer move -1 700 100\npointer up -1 700 100\nframes 2").ok);
  EXPECT_EQ(uiJournal(), (Journal{"Button down -1", "Button drag -1", "Button up -1"}));
  uiJournal().clear();
  // A touch id is a finger of its own, held across frames.
  ASSERT_TRUE(run("pointer down 3 100 600\nframes 2\npointer move 3 150 650\npointer up 3 150 650\nframes 1").ok);
  EXPECT_EQ(uiJournal(), (Journal{"Button down 3", "Button drag 3", "Button up 3", "Button click 3"}));
  EXPECT_EQ(input().touchCount(), 1);  // lifted this frame
  ASSERT_TRUE(run("key down Left Shift\nframes 1").ok);
  EXPECT_TRUE(input().key("Left Shift"));
  ASSERT_TRUE(run("key up \"Left Shift\"\nframes 1").ok);
  EXPECT_TRUE(input().keyUp("left shift"));
}

TEST_F(CommandsTest, JoystickHoldsTheStickUntilReleased) {
  ASSERT_TRUE(run("joystick 0.5 -1\nframes 1").ok);
  EXPECT_NEAR(stick->Horizontal(), 0.5f / std::sqrt(1.25f), 1e-4f);  // limited to length 1
  EXPECT_NEAR(stick->Vertical(), -1 / std::sqrt(1.25f), 1e-4f);
  ASSERT_TRUE(run("frames 5").ok);
  EXPECT_NEAR(stick->Vertical(), -1 / std::sqrt(1.25f), 1e-4f);
  ASSERT_TRUE(run("joystick release\nframes 1").ok);
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

TEST_F(CommandsTest, DragMovesAcrossTheObjectOverItsSeconds) {
  ctx.fps = 60;
  uint64_t before = world.time().frameCount;
  ASSERT_TRUE(run("drag Button 60 -30 0.1").ok);
  EXPECT_EQ(world.time().frameCount - before, 7u);  // the press, then 6 moves
  ASSERT_EQ(uiJournal().size(), 7u);
  EXPECT_EQ(uiJournal().front(), "Button down 0");
  EXPECT_EQ(uiJournal().back(), "Button drag 0");
  // Window pixels, y down: the drag ends 60 right and 30 up of the centre on screen.
  const PointerEvent& last = world.find("Button")->getComponent<Probe>()->lastDrag;
  EXPECT_EQ(last.pressPosition, Vec2(100, 100));
  EXPECT_NEAR(last.position.x, 160, 1e-3f);
  EXPECT_NEAR(last.position.y, 130, 1e-3f);
  EXPECT_NEAR(last.delta.x, 10, 1e-3f);  // one sixth a frame
  ASSERT_TRUE(run("frames 1").ok);
  EXPECT_EQ(uiJournal().back(), "Button click 0");  // still over the button when lifted
  EXPECT_EQ(input().touchCount(), 1);
}

TEST_F(CommandsTest, BadLinesNameTheProblem) {
  box("Hidden", {0, 0}, {10, 10}).setActive(false);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"tap Nowhere", "Nowhere"},
      {"tap Hidden", "not active"},
      {"release Button", "not held"},
      {"pointer press 0 1 1", "down, move or up"},
      {"pointer down -7 1 1", "pointer ids"},
      {"joystick 2 0", "-1..1"},
      {"joystick up", "joystick"},
      {"drag Button 1 1 -1", "SECONDS"},
      // Seconds whose frames would not fit a frame count, and numbers that are no numbers.
      {"drag Button 1 1 1e30", "more frames than a run can count"},
      {"drag Button 1 1 nan", "not a finite number"},
      {"drag Button 1e39 1 1", "out of range"},
      {"key move A", "key down|up"},
#ifdef VORN_HAS_SDL_INPUT
      {"key down Spce", "unknown key 'Spce'"},
#endif
  };
  for (const Case& c : cases) {
    uint64_t before = world.time().frameCount;
    ScriptResult r = run(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << c.line << ": " << r.message;
    EXPECT_EQ(world.time().frameCount, before) << c.line << ": a refused line ran frames";
  }
}

}  // namespace
}  // namespace vorn::test
