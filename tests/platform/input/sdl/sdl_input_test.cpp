// The SDL feeder, fed hand-made events (no SDL initialisation needed).
#include "platform/input/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace vorn {
namespace {

// Hand-built SDL events go through one feeder into one Input, and the tests read the result back
// from the Input. Keys, buttons, touches and axes are read after frame(), which begins the Input's
// next frame; a new screen size shows straight after feeding. googletest makes a new fixture for
// each test, so held keys and finger ids do not carry over. Within a test they do, so the order of
// events matters.
class SdlFeederTest : public ::testing::Test {
 protected:
  void feed(const SDL_Event& e) { feeder.feed(in, e); }
  void key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    feed(e);
  }
  // x and y are fractions of the window from its top left. The default touch id is an ordinary
  // touch device, unlike SDL_MOUSE_TOUCHID.
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    feed(e);
  }
  void mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    feed(e);
  }
  void frame() { in.beginFrame(1.0f / 60.0f); }

  Input in;  // 1280x720
  SdlInputFeeder feeder;
};

TEST_F(SdlFeederTest, KeysUseSdlNamesAndIgnoreRepeats) {
  key(SDLK_LSHIFT, true);
  key(SDLK_c, true);
  frame();
  EXPECT_TRUE(in.keyDown("Left Shift"));
  EXPECT_TRUE(in.key("C"));
  key(SDLK_c, false);
  key(SDLK_c, true, true);  // auto-repeat after the lift must not press it again
  frame();
  EXPECT_FALSE(in.key("c"));
}

TEST_F(SdlFeederTest, FingersGetSmallReusedIdsInScreenPixels) {
  finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f);
  frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].fingerId, 0);
  // SDL's y grows downwards, Input's upwards: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
  EXPECT_EQ(in.touches()[0].position, Vec2(640, 540));
  EXPECT_EQ(in.touches()[1].fingerId, 1);
  finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f);  // takes the freed id 0
  finger(SDL_FINGERMOTION, 12345, 0.2f, 0.2f);  // unknown finger: ignored
  frame();
  EXPECT_EQ(in.touchById(0), nullptr);  // lifted; the new finger on its id lands next frame
  frame();
  ASSERT_NE(in.touchById(0), nullptr);
  EXPECT_EQ(in.touchById(0)->phase, TouchPhase::Began);
  EXPECT_NEAR(in.touchById(0)->position.x, 1152, 1e-3f);
}

TEST_F(SdlFeederTest, TouchEchoesAreNotCountedTwice) {
  mouseButton(true, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);  // a touch seen as a mouse
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);       // a click seen as a finger
  frame();
  EXPECT_FALSE(in.mouseButton(0));
  EXPECT_EQ(in.touchCount(), 0);
  mouseButton(true, SDL_BUTTON_RIGHT, 100, 20);
  frame();
  // SDL numbers the right button 3; Input's index for it is 1.
  EXPECT_TRUE(in.mouseButtonDown(1));
  EXPECT_EQ(in.mousePosition(), Vec2(100, 700));
}

TEST_F(SdlFeederTest, ControllerSticksPointUpAndButtonsUseControllerNames) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  e.caxis.value = -32768;  // pushed up
  feed(e);
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  feed(b);
  frame();
  // SDL's stick axis is negative upwards, so the sign flips and the full -32768 reads as 1.
  EXPECT_FLOAT_EQ(in.gamepadAxis(GamepadAxis::LeftY), 1);
  EXPECT_TRUE(in.gamepadButton("rightshoulder"));
}

TEST_F(SdlFeederTest, ResizeAndFocusLoss) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 1920;
  e.window.data2 = 1080;
  feed(e);
  EXPECT_EQ(in.screenSize(), Vec2(1920, 1080));
  key(SDLK_w, true);
  finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
  frame();
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  feed(e);
  frame();
  EXPECT_FALSE(in.key("w"));
  // No finger-up was fed: the focus loss itself ends the touch, which stays listed for this frame.
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);  // ids start again from 0
  frame();
  // Finger 3 held id 0 and never lifted; had its entry outlived the focus loss, finger 4 would
  // have got 1.
  EXPECT_NE(in.touchById(0), nullptr);
}

}  // namespace
}  // namespace vorn
