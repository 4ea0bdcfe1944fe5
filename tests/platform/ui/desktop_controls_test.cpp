/*
 * Checks that keys, gamepad input, the right mouse button and scripted values work the on-screen
 * controls as if fingers did. The fixture places a jump button, a joystick and a camera field, and
 * gives each a role; DesktopControls has a pointer id per role, under which its presses arrive.
 * Injected input shows its effect after the next frame(), so the tests inject, play a frame and
 * then read the stick or the journal. Journal entries read as element, event and pointer id, and
 * their order matters.
 */
#include "platform/ui/desktop_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/ui/joystick.h"
#include "platform/ui/virtual_control.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using Journal = std::vector<std::string>;

class DesktopControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Jump and the field are probes that write to the journal. The joystick is a plain box, so its
    // presses leave no entry and the tests read its deflection instead.
    jump = &probeBox("Jump", {1600, 100}, {150, 150});
    jump->addComponent<VirtualControl>(role::kJump);
    GameObject& bg = box("Joystick", {100, 100}, {300, 300});
    stick = &bg.addComponent<FixedJoystick>();
    bg.addComponent<VirtualControl>(role::kJoystick);
    field = &probeBox("Field", {960, 540}, {960, 540});
    field->addComponent<VirtualControl>(role::kCamera);
  }
  void key(const char* name, bool down) { input().injectKey(name, down); }

  GameObject* jump = nullptr;
  GameObject* field = nullptr;
  FixedJoystick* stick = nullptr;
};

TEST_F(DesktopControlsTest, KeyPressesItsButtonAndClicksOnRelease) {
  probeBox("Cover", {1600, 100}, {150, 150});  // over the jump button: a key still reaches it
  key("Space", true);
  frame();
  // The id is asked for by role rather than written out, since the key's press arrives under the
  // virtual pointer of the jump role.
  const std::string id = std::to_string(DesktopControls::pointerIdFor(role::kJump));
  EXPECT_EQ(uiJournal(), (Journal{"Jump down " + id}));
  frame();
  EXPECT_EQ(uiJournal().size(), 1u);  // held: no repeat
  key("Space", false);
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"Jump down " + id, "Jump up " + id, "Jump click " + id}));
}

// A slow frame can hold a whole key tap (down and up before the frame starts): it still clicks.
TEST_F(DesktopControlsTest, AKeyTappedWithinOneFrameStillClicks) {
  key("Space", true);
  key("Space", false);
  frame();
  const std::string id = std::to_string(DesktopControls::pointerIdFor(role::kJump));
  EXPECT_EQ(uiJournal(), (Journal{"Jump down " + id, "Jump up " + id, "Jump click " + id}));
  // A further frame must add nothing: the tap is spent, and neither the press nor the click is
  // delivered late or twice.
  frame();
  EXPECT_EQ(uiJournal().size(), 3u);
}

TEST_F(DesktopControlsTest, GamepadButtonAndHiddenControls) {
  input().injectGamepadButton("a", true);
  frame();
  EXPECT_EQ(uiJournal().size(), 1u);
  input().injectGamepadButton("a", false);
  frame();
  // Clears the gamepad press and its release, so the single entry expected at the end can come
  // only from the Space key.
  uiJournal().clear();
  jump->setActive(false);
  key("Space", true);
  frame();
  EXPECT_TRUE(uiJournal().empty());  // no control to press
  jump->setActive(true);
  frame();
  EXPECT_EQ(uiJournal().size(), 1u);  // the held key presses it once it shows
}

TEST_F(DesktopControlsTest, KeysAndSticksDeflectTheJoystick) {
  key("D", true);
  key("W", true);
  frame();
  // Two keys at once ask for (1, 1), which is longer than the stick allows. Scaled back to length
  // 1, each axis reads sqrt(0.5), about 0.707.
  const float d = std::sqrt(0.5f);
  EXPECT_NEAR(stick->Horizontal(), d, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), d, 1e-4f);
  key("W", false);
  frame();
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-4f);
  key("D", false);
  frame();
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
  input().injectGamepadAxis(GamepadAxis::LeftX, -1);
  frame();
  EXPECT_NEAR(stick->Horizontal(), -1, 1e-4f);
  input().injectGamepadAxis(GamepadAxis::LeftX, 0);
  frame();
  auto& dc = *world.service<DesktopControls>();
  // A scripted value needs no key or axis. Its length is about 0.56, inside the rim, so both axes
  // come through unscaled.
  dc.setScriptedJoystick(Vec2(0.25f, -0.5f));
  frame();
  EXPECT_NEAR(stick->Horizontal(), 0.25f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-4f);
  // An empty optional ends the scripted hold. With no key or axis active either, the stick returns
  // to the centre.
  dc.setScriptedJoystick(std::nullopt);
  frame();
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

TEST_F(DesktopControlsTest, KeyboardJoystickLeavesATouchOnTheStickAlone) {
  Vec2 c = stick->gameObject().getComponent<UiRect>()->screenRect().center();
  pointer(0, PointerAction::Down, c);
  // The stick is 300 wide, so its radius is 150 and a move of 75 up gives a vertical deflection of
  // 0.5. The A key must leave both axes as they are.
  pointer(0, PointerAction::Move, c + Vec2(0, 75));
  frame();
  key("A", true);  // the finger holds the stick; the key's virtual pointer is ignored
  frame();
  EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick->Horizontal(), 0, 1e-4f);
}

TEST_F(DesktopControlsTest, StickButtonAndCameraFieldAreHeldAtOnceByThreeFingers) {
  const Vec2 c = stick->gameObject().getComponent<UiRect>()->screenRect().center();
  const Vec2 onJump = screenRectOf(*jump).center(), onField = screenRectOf(*field).center();
  pointer(0, PointerAction::Down, c);
  pointer(1, PointerAction::Down, onJump);
  pointer(2, PointerAction::Down, onField);
  frame();
  // 150 to the right is the full radius, hence a deflection of 1. It has to survive the other two
  // fingers moving and lifting.
  pointer(0, PointerAction::Move, c + Vec2(150, 0));
  pointer(2, PointerAction::Move, onField + Vec2(-30, 20));
  frame();
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
  EXPECT_EQ(field->getComponent<Probe>()->lastDrag.delta, Vec2(-30, 20));
  pointer(1, PointerAction::Up, onJump);  // the button lifts alone
  // Drag deltas are counted from the pointer's previous position, not from the press: (-40, 20)
  // after (-30, 20) gives (-10, 0).
  pointer(2, PointerAction::Move, onField + Vec2(-40, 20));
  frame();
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
  EXPECT_EQ(field->getComponent<Probe>()->lastDrag.delta, Vec2(-10, 0));
  pointer(2, PointerAction::Up, onField);
  frame();
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
  // Entries follow the order in which the events were queued, so Jump's lift and click come before
  // the field's second drag. The field still clicks after being dragged, because its finger lifts
  // over it.
  EXPECT_EQ(uiJournal(), (Journal{"Jump down 1", "Field down 2", "Field drag 2", "Jump up 1", "Jump click 1",
                                  "Field drag 2", "Field up 2", "Field click 2"}));
}

// Controls hidden and shown again while the key or the script still holds the stick.
TEST_F(DesktopControlsTest, AHeldJoystickDrivesTheStickAgainOnceItShows) {
  auto& dc = *world.service<DesktopControls>();
  // Two ways to hold the stick fully right, by key and by script, wrapped in the same on/off call
  // so both go through the identical hide and show steps.
  const std::function<void(bool)> holds[] = {[&](bool on) { key("D", on); },
                                             [&](bool on) { dc.setScriptedJoystick(on ? std::optional<Vec2>(Vec2(1, 0)) : std::nullopt); }};
  for (const auto& hold : holds) {
    hold(true);
    frame();
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
    stick->gameObject().setActive(false);
    // This frame passes with the stick hidden and the hold still on. After it shows, no new key or
    // script call is made, so the deflection has to come from the hold that was kept.
    frame();
    stick->gameObject().setActive(true);
    frame();
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
    hold(false);
    frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
  }
}

TEST_F(DesktopControlsTest, RightMouseDragsTheCameraField) {
  // Mouse moves are injected in window coordinates, so screen points are converted first. The
  // field starts at (960, 540), far from this point, yet it receives the press: the right button
  // goes to the camera role, not to what lies under the cursor.
  input().injectMouseMove(input().screenToWindow({100, 100}));  // outside the field
  input().injectMouseButton(1, true);
  frame();
  input().injectMouseMove(input().screenToWindow({140, 90}));
  frame();
  input().injectMouseButton(1, false);
  frame();
  // The right button is pointer -2. Its lift away from the field ends the drag without a click,
  // unlike the finger that lifts over the field in the test above.
  EXPECT_EQ(uiJournal(), (Journal{"Field down -2", "Field drag -2", "Field up -2"}));
  EXPECT_EQ(field->getComponent<Probe>()->lastDrag.delta, Vec2(40, -10));
}

TEST_F(DesktopControlsTest, RightStickMovesTheMouseAcrossTheField) {
  input().injectGamepadAxis(GamepadAxis::RightX, 1);
  frame();
  // Read after the first frame, so the difference covers exactly one frame of movement: 900 / 60 =
  // 15 pixels.
  Vec2 before = input().mousePosition();
  frame();
  EXPECT_NEAR(input().mousePosition().x - before.x, 900.0f / 60.0f, 1e-3f);
  input().injectGamepadAxis(GamepadAxis::RightX, 0);
  frame();
  // Centring the stick is what lifts the virtual pointer; no button is involved.
  EXPECT_FALSE(events().isHeld(DesktopControls::pointerIdFor(role::kCamera)));
  EXPECT_EQ(uiJournal().front(), "Field down " + std::to_string(DesktopControls::pointerIdFor(role::kCamera)));
}

}  // namespace
}  // namespace vorn::test
