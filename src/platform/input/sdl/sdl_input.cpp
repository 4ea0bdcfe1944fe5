/*
 * Turns SDL events into calls on Input. Each event passes through the switch in feed, which
 * converts SDL's codes and units with the small helpers before injecting the result. The state
 * kept between events is the finger map: a finger gets a small id on down, keeps it while moving,
 * and loses it on up or when the window loses focus. Finger positions are scaled by Input's screen
 * size, so a resize must reach Input before later touches land correctly.
 */
#include "platform/input/sdl/sdl_input.h"

#include <algorithm>

#include "platform/input/input.h"

namespace vorn {

namespace {

GamepadAxis padAxis(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::TriggerLeft;
    default: return GamepadAxis::TriggerRight;
  }
}

// SDL sticks point y down; ours point up.
float padValue(Uint8 axis, Sint16 raw) {
  // The raw range is -32768..32767, so the lowest value would come out just under -1; the max pins
  // it to -1.
  float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}

int mouseButtonIndex(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL gives finger positions as fractions of the window: x = 0.5 on a screen 800 wide becomes 400.
Vec2 fingerPixels(const Input& in, const SDL_TouchFingerEvent& f) {
  Vec2 s = in.screenSize();
  return {f.x * s.x, f.y * s.y};
}

}  // namespace

// Hands out the lowest id not in use: with 0 and 2 held, a new finger gets 1. Without allocate an
// unknown finger gives -1, which makes feed drop a move or up that has no matching down.
int SdlInputFeeder::fingerIndex(SDL_FingerID finger, bool allocate) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 0;
  auto used = [&](int i) {
    return std::any_of(fingers_.begin(), fingers_.end(), [i](const auto& p) { return p.second == i; });
  };
  while (used(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlInputFeeder::feed(Input& in, const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) in.injectKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // Touches also arrive as mouse events on phones; the finger events carry them.
      if (e.motion.which != SDL_TOUCH_MOUSEID) in.injectMouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && mouseButtonIndex(e.button.button) >= 0) {
        // The position goes in before the button, so a click counts where it happened even if no
        // motion event came first.
        in.injectMouseMove({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        in.injectMouseButton(mouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Mouse clicks echoed as fingers (SDL_MOUSE_TOUCH_EVENTS) are already the mouse pointer.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = fingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                        : e.type == SDL_FINGERUP ? PointerAction::Up
                                                 : PointerAction::Move;
      in.injectTouch(id, a, fingerPixels(in, e.tfinger));
      if (a == PointerAction::Up) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      in.injectGamepadAxis(padAxis(e.caxis.axis), padValue(e.caxis.axis, e.caxis.value));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
        in.injectGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.setScreenSize(e.window.data1, e.window.data2);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases made while another window has the focus may not arrive here, so everything held
        // is let go now.
        in.injectReleaseAll();
        fingers_.clear();
      }
      break;
    default:
      break;
  }
}

void feedSdlEvent(Input& input, const SDL_Event& e) {
  static SdlInputFeeder feeder;
  feeder.feed(input, e);
}

bool isSdlKeyName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

}  // namespace vorn
