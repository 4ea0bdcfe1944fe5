/*
 * Checks that FixedJoystick turns one finger's position into a deflection of length at most 1 and
 * moves its knob to match. A press captures the stick for that pointer id until it lifts or the
 * stick is hidden; other fingers are ignored meanwhile. The fixture uses a scaled screen, so
 * pointer positions are in screen pixels while the knob's offset is in reference pixels. Tests
 * express touches as deflections and let the helpers convert them.
 */
#include "platform/ui/joystick.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace vorn::test {
namespace {

class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    input().setScreenSize(1280, 720);  // scale 2/3: the stick is 200x200 screen pixels
    GameObject& bg = box("Joystick", {150, 150}, {300, 300});
    stick = &bg.addComponent<FixedJoystick>();
    GameObject& knob = world.createObject("Handle", &bg.transform());
    // Anchored to the middle of the background, so an anchored position of (0, 0) is the knob at
    // rest.
    knob.addComponent<UiRect>().place({0.5f, 0.5f}, {0, 0}, {100, 100});
    stick->handle = &knob;
    // Read after the screen size is set, because the scale decides where the centre lies in screen
    // pixels.
    centre = bg.getComponent<UiRect>()->screenRect().center();
  }
  // The radius on screen is 300 / 2 * 2/3 = 100 pixels, so a deflection of (0.5, 0) is a point 50
  // pixels right of the centre.
  Vec2 at(Vec2 deflection) const { return centre + deflection * 100.0f; }
  // Down at the centre, then out to the deflection (the rim itself is outside the rect).
  void hold(int id, Vec2 deflection) {
    pointer(id, PointerAction::Down, centre);
    pointer(id, PointerAction::Move, at(deflection));
  }
  Vec2 handlePos() const { return stick->handle->getComponent<UiRect>()->anchoredPosition; }

  FixedJoystick* stick = nullptr;
  Vec2 centre;
};

TEST_F(JoystickTest, FollowsOnlyThePointerThatPressedIt) {
  hold(0, {1, 0});
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  EXPECT_EQ(stick->capturedBy(), 0);
  // A second finger on the stick changes nothing: not its down, moves or lift.
  pointer(1, PointerAction::Down, at({0, 0.5f}));
  pointer(1, PointerAction::Move, at({-0.5f, 0}));
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);
  pointer(1, PointerAction::Up, at({-0.5f, 0}));
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  // Its own finger moves it, even far outside the background, and lifting releases it.
  pointer(0, PointerAction::Move, centre + Vec2(0, -1000));
  frame();
  EXPECT_NEAR(stick->Horizontal(), 0, 1e-6f);
  EXPECT_FLOAT_EQ(stick->Vertical(), -1);
  EXPECT_NEAR(handlePos().y, -150, 1e-3f);  // the radius in reference pixels
  pointer(0, PointerAction::Up, centre);
  frame();
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
  EXPECT_EQ(handlePos(), Vec2(0, 0));
  EXPECT_EQ(stick->capturedBy(), FixedJoystick::kNoPointer);
}

TEST_F(JoystickTest, DeadZoneRangeOptionsAndSnapping) {
  struct Case {
    const char* what;
    float deadZone;
    AxisOptions options;
    bool snap;
    Vec2 deflection;
    Vec2 expected;
  };
  // Beyond the rim the vector is scaled to length 1: (3, 4) has length 5 and becomes (0.6, 0.8).
  // The dead zone is tested on the length, about 0.14 for (0.1, 0.1), and values past it are not
  // stretched. Snapping turns an axis into -1, 0 or 1 and drops the weaker one when the finger is
  // close to the other axis. With a single axis enabled, its sign alone decides, so -0.2 gives -1.
  const Case cases[] = {
      {"inside", 0, AxisOptions::Both, false, {0.3f, -0.4f}, {0.3f, -0.4f}},
      {"past the rim", 0, AxisOptions::Both, false, {3, 4}, {0.6f, 0.8f}},
      {"in the dead zone", 0.2f, AxisOptions::Both, false, {0.1f, 0.1f}, {0, 0}},
      {"past the dead zone, unscaled", 0.2f, AxisOptions::Both, false, {0.3f, 0}, {0.3f, 0}},
      {"horizontal only", 0, AxisOptions::Horizontal, false, {0.5f, 0.5f}, {0.5f, 0}},
      {"vertical only", 0, AxisOptions::Vertical, false, {0.5f, 0.5f}, {0, 0.5f}},
      {"snap diagonal", 0, AxisOptions::Both, true, {0.3f, 0.3f}, {1, 1}},
      {"snap near vertical", 0, AxisOptions::Both, true, {0.1f, -0.8f}, {0, -1}},
      {"snap near horizontal", 0, AxisOptions::Both, true, {-0.8f, 0.1f}, {-1, 0}},
      {"snap single axis", 0, AxisOptions::Horizontal, true, {-0.2f, 0.9f}, {-1, 0}},
  };
  int id = 0;
  for (const Case& c : cases) {
    stick->deadZone = c.deadZone;
    stick->axisOptions = c.options;
    stick->snapX = stick->snapY = c.snap;
    hold(id, c.deflection);
    frame();
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f) << c.what;
    // The stick must be released before the next case, whose finger has a new id and could not
    // capture it otherwise.
    pointer(id, PointerAction::Up, centre);
    frame();
    ++id;
  }
}

TEST_F(JoystickTest, HandleRangeScalesTheKnobNotTheInput) {
  stick->handleRange = 0.5f;
  hold(0, {1, 0});
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  // Half of the 150 pixel radius, while the reported deflection stays at the full 1.
  EXPECT_NEAR(handlePos().x, 75, 1e-3f);
}

TEST_F(JoystickTest, DisablingReleasesTheStick) {
  hold(0, {0, 1});
  frame();
  stick->gameObject().setActive(false);
  // Checked without a frame in between: hiding the stick resets it at once, not on the next
  // update.
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
  stick->gameObject().setActive(true);
  // Finger 0 has not lifted, but hiding the stick ended its capture, so finger 1 can take over.
  hold(1, {1, 0});  // free for the next finger
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
}

TEST_F(JoystickTest, AFingerStillOnTheStickWhenItShowsAgainTakesItBack) {
  hold(0, {0, 1});
  frame();
  stick->gameObject().setActive(false);
  // Frames are played both while the stick is hidden and after it shows, with finger 0 down
  // throughout. No second Down is sent, so the capture has to come from the press that is still
  // held.
  frame();
  stick->gameObject().setActive(true);
  frame();
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));  // nothing moved yet
  pointer(0, PointerAction::Move, at({1, 0}));
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  EXPECT_EQ(stick->capturedBy(), 0);
  // The recaptured finger ends its hold like an ordinary one: its lift centres the stick.
  pointer(0, PointerAction::Up, at({1, 0}));
  frame();
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

}  // namespace
}  // namespace vorn::test
