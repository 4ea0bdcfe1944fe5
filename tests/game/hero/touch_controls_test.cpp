// The touch field, the camera reader, the movement reader and the two button kinds.
#include <gtest/gtest.h>

#include "game/shared/button_manager.h"
#include "game/hero/camera_mouse_input.h"
#include "game/hero/character_keyboard_input.h"
#include "game/shared/fight_button.h"
#include "game/hero/fixed_touch_field.h"
#include "game/shared/my_button.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "content/game_world.h"

namespace vorn {
namespace {

using testing::GameWorld;

// Sends fingers, mouse and keys through the input service and checks what the hero's camera and
// movement readers make of them. A drag needs two steps: press tells the field which pointer to
// follow, and moveFinger changes where the input service sees that pointer. The field turns this
// into TouchDist once a frame, and the camera reader turns TouchDist into a rate. The readers
// reach the field, jump button and joystick through the ButtonManager, so its slots are filled
// before the first frame.
class TouchControls : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = g.world;
    GameObject& controls = w.createObject("In_GameControls");
    auto& bm = controls.addComponent<ButtonManager>();
    GameObject& field = w.createObject("InputField", &controls.transform());
    touch = &field.addComponent<FixedTouchField>();
    bm.InputField = &field;
    GameObject& jump = w.createObject("Jump", &controls.transform());
    jumpButton = &jump.addComponent<MyButton>();
    bm.Jump = &jump;
    GameObject& stick = w.createObject("Joystick", &controls.transform());
    stick.addComponent<FixedJoystick>();
    bm.Joystick = &stick;
    GameObject& hero = w.createObject("Player");
    // The tag is set before the frame in which the components look for one another.
    hero.setTag("Player");
    keyboard = &hero.addComponent<CharacterKeyboardInput>();
    GameObject& rig = w.createObject("CameraRig", &hero.transform());
    cam = &rig.addComponent<CameraMouseInput>();
    input = w.service<Input>();
    g.frames(1);
  }

  // A finger lands on the field at `pos` (screen pixels, y up) as the event system would say.
  void press(int id, Vec2 pos) {
    PointerEvent e;
    e.pointerId = id;
    e.position = pos;
    // Calls the handler directly, without the event system, so a test decides when the field
    // learns of a finger.
    touch->onPointerDown(e);
  }
  // Moves finger `id` to `pos` (screen pixels) for the next frame.
  void moveFinger(int id, Vec2 pos, PointerAction a = PointerAction::Move) {
    // Tests think in screen pixels with y up; the input service takes window coordinates, so each
    // point is converted.
    input->injectTouch(id, a, input->screenToWindow(pos));
  }

  GameWorld g{false};
  FixedTouchField* touch = nullptr;
  MyButton* jumpButton = nullptr;
  CharacterKeyboardInput* keyboard = nullptr;
  CameraMouseInput* cam = nullptr;
  Input* input = nullptr;
};

TEST_F(TouchControls, ReadersFindTheirPartnersThroughTheHolder) {
  // The link runs both ways: the reader knows the field and the field knows the reader.
  EXPECT_EQ(cam->fx.get(), touch);
  EXPECT_EQ(touch->cam.get(), cam);
}

TEST_F(TouchControls, DragSpeedBecomesCameraRateAndStillFingerGivesZero) {
  // The input service must know the finger before the field starts to follow it.
  moveFinger(0, {100, 100}, PointerAction::Down);
  g.frames(1);
  press(0, {100, 100});
  // 100 pixels per second to the right and upwards over one frame.
  moveFinger(0, {100 + 100 * testing::kFrame, 100 + 50 * testing::kFrame});
  g.frames(1);
  // The rate is pixels per second divided by 100: 100 to the right gives 1, and 50 upwards gives
  // -0.5.
  EXPECT_NEAR(cam->GetHorizontalCameraInput(), 1.0f, 1e-3f);
  EXPECT_NEAR(cam->GetVerticalCameraInput(), -0.5f, 1e-3f);  // dragging up gives a negative value
  // TouchDist covers one frame, not the whole drag since the press, so without a new move it falls
  // to zero.
  g.frames(1);  // finger held still
  EXPECT_EQ(cam->GetHorizontalCameraInput(), 0.0f);
  EXPECT_EQ(cam->GetVerticalCameraInput(), 0.0f);
}

TEST_F(TouchControls, InvertFlagsFlipTheSigns) {
  cam->invertHorizontalInput = cam->invertVerticalInput = true;
  moveFinger(0, {100, 100}, PointerAction::Down);
  g.frames(1);
  press(0, {100, 100});
  // Right and up would normally give a positive and a negative value; with both flags set the
  // signs swap.
  moveFinger(0, {101, 102});
  g.frames(1);
  EXPECT_LT(cam->GetHorizontalCameraInput(), 0.0f);
  EXPECT_GT(cam->GetVerticalCameraInput(), 0.0f);
}

TEST_F(TouchControls, LiftedFingerAndFrozenTimeGiveZero) {
  moveFinger(0, {100, 100}, PointerAction::Down);
  g.frames(1);
  press(0, {100, 100});
  moveFinger(0, {140, 100});
  // No game time passes at scale 0, so there is no rate to work out: the field still measures the
  // drag, but the reader must answer 0.
  g.world.setTimeScale(0);
  g.frames(1);
  EXPECT_NE(touch->TouchDist.x, 0.0f);
  EXPECT_EQ(cam->GetHorizontalCameraInput(), 0.0f);
  g.world.setTimeScale(1);
  touch->onPointerUp({});
  g.frames(1);
  EXPECT_EQ(touch->TouchDist, Vec2(0, 0));
  EXPECT_EQ(cam->GetHorizontalCameraInput(), 0.0f);
}

TEST_F(TouchControls, MousePointerIsMeasuredFromTheMousePosition) {
  input->injectMouseMove(input->screenToWindow({300, 200}));
  g.frames(1);
  // The mouse button's pointer id makes the field read the mouse position: from (300, 200) to
  // (310, 195) is (10, -5).
  press(kMouseLeft, {300, 200});
  input->injectMouseMove(input->screenToWindow({310, 195}));
  g.frames(1);
  EXPECT_EQ(touch->TouchDist, Vec2(10, -5));
}

TEST_F(TouchControls, SecondFingerTakesOverAndEitherLiftEndsTheDrag) {
  moveFinger(0, {100, 100}, PointerAction::Down);
  moveFinger(1, {500, 300}, PointerAction::Down);
  g.frames(1);
  press(0, {100, 100});
  // The later press replaces the followed pointer, so the result is finger 1's 20 pixels, neither
  // finger 0's 50 nor the sum of 70.
  press(1, {500, 300});
  moveFinger(0, {150, 100});
  moveFinger(1, {520, 300});
  g.frames(1);
  EXPECT_EQ(touch->TouchDist, Vec2(20, 0));  // only the second finger counts now
  // The event names no particular finger; the field lets go on any lift.
  touch->onPointerUp({});  // the first finger lifts: the field lets go
  g.frames(1);
  EXPECT_FALSE(touch->Pressed);
  EXPECT_EQ(touch->TouchDist, Vec2(0, 0));
}

TEST_F(TouchControls, HoldButtonIsTrueWhileHeldAndTapLatchStaysUntilConsumed) {
  jumpButton->onPointerDown({});
  for (int i = 0; i < 5; ++i) {
    g.frames(1);
    EXPECT_TRUE(keyboard->IsJumpKeyPressed());
  }
  jumpButton->onPointerUp({});
  // No frame runs after the release, so the reader must ask the button itself rather than a value
  // kept from the last frame.
  EXPECT_FALSE(keyboard->IsJumpKeyPressed());

  FightButton latch;
  latch.Fightbtn();
  // Two taps before the flag is consumed count as one, because the latch is a flag and not a
  // counter.
  latch.Fightbtn();
  EXPECT_TRUE(latch.buttonPressed);
  latch.buttonPressed = false;  // the consumer clears it
  EXPECT_FALSE(latch.buttonPressed);
}

TEST_F(TouchControls, MovementComesFromTheJoystickOrFromTheNamedAxes) {
  // The stick lies at rest; the keyboard pushes right.
  input->injectKey("D", true);
  // The named axis climbs gradually, so it gets 20 frames to pass the 0.5 checked below.
  g.frames(20);
  EXPECT_EQ(keyboard->GetHorizontalMovementInput(), 0.0f);
  // This flag alone switches the source: with it on, the resting joystick gives 0 although D is
  // held; with it off, the same key counts.
  keyboard->useRawInput = false;
  EXPECT_GT(keyboard->GetHorizontalMovementInput(), 0.5f);
  EXPECT_EQ(keyboard->GetVerticalMovementInput(), 0.0f);
}

}  // namespace
}  // namespace vorn
