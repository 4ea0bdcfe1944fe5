/*
 * Each update turns keyboard, gamepad and scripted input into presses, drags and lifts in the
 * EventSystem, so on-screen controls react as they would to a finger. If a dialog has the keys,
 * update lifts what is held and stops; otherwise it serves the bound buttons, then the joystick,
 * then the camera field. No held state is kept here: the code asks the EventSystem whether a
 * role's pointer is down and acts when that disagrees with the input, so a role needs the same id
 * every frame.
 */
#include "platform/ui/desktop_controls.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/event_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/virtual_control.h"

namespace vorn {

namespace {

// A role's place here fixes its pointer id, and the dialog branch of update lifts pointers by
// walking this table, so a role that presses anything has to be listed.
constexpr const char* kRoles[] = {role::kJump,     role::kPunch,  role::kKick,    role::kClap,
                                  role::kSwing,    role::kJoystick, role::kCamera, role::kSettings};
constexpr float kStickDeadZone = 0.19f;

float pastDeadZone(float v) {
  float a = std::fabs(v);
  return a <= kStickDeadZone ? 0.0f : std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), v);
}

}  // namespace

DesktopControls::DesktopControls(World& world) : world_(world) {
  bindings_ = {
      {role::kJump, {"space"}, {"a"}},
      {role::kPunch, {"j"}, {"x"}},
      {role::kKick, {"k"}, {"b"}},
      {role::kClap, {"l"}, {"y"}},
      {role::kSwing, {"left shift"}, {"rightshoulder"}},
      {role::kSettings, {"escape", "ac back"}, {"back"}},
  };
}

int DesktopControls::pointerIdFor(std::string_view r) {
  for (int i = 0; i < static_cast<int>(std::size(kRoles)); ++i)
    if (r == kRoles[i]) return kVirtualPointerBase - i;
  return kVirtualPointerBase - static_cast<int>(std::size(kRoles));
}

void DesktopControls::update() {
  if (!world_.service<Input>() || !world_.service<EventSystem>()) return;
  // A dialog shown over the controls takes the keys (dialog_buttons.h): let go of what the keys
  // held, without a click.
  if (DialogStack::keysTakenIn(world_)) {
    EventSystem& es = *world_.service<EventSystem>();
    for (const char* r : kRoles) {
      const int id = pointerIdFor(r);
      if (!es.isHeld(id)) continue;
      // Null if the press found no handler or its object is gone; the lift is still needed to free
      // the id.
      GameObject* held = es.pressedBy(id);
      es.pointerUpOn(id, held ? screenRectOf(*held).center() : Vec2(0, 0), false);
    }
    if (es.isHeld(kMouseRight)) es.pointerUpOn(kMouseRight, world_.service<Input>()->mousePosition(), false);
    return;
  }
  for (const Binding& b : bindings_) updateButton(b);
  updateJoystick();
  updateCamera();
}

void DesktopControls::updateButton(const Binding& b) {
  const Input& in = *world_.service<Input>();
  EventSystem& es = *world_.service<EventSystem>();
  bool held = false, tapped = false;
  for (const char* k : b.keys) {
    held |= in.key(k);
    tapped |= in.keyDown(k);
  }
  for (const char* p : b.buttons) {
    held |= in.gamepadButton(p);
    tapped |= in.gamepadButtonDown(p);
  }
  const int id = pointerIdFor(b.role);
  // Checking isHeld makes a key kept down press once. If the role has no active control, nothing
  // is pressed, and a key still held tries again on the next update.
  if ((held || tapped) && !es.isHeld(id)) {
    GameObject* obj = es.control(b.role);
    if (!obj) return;
    es.pointerDownOn(id, *obj, screenRectOf(*obj).center());
    // Down and up within one frame (a quick tap on a slow frame): the press still clicks.
    if (!held) es.pointerUpOn(id, screenRectOf(*obj).center(), true);
  } else if (!held && es.isHeld(id)) {
    GameObject* obj = es.pressedBy(id);
    // A key press is a click on its control, wherever other UI lies over it.
    es.pointerUpOn(id, obj ? screenRectOf(*obj).center() : Vec2(0, 0), true);
  }
}

Vec2 DesktopControls::joystickDirection() const {
  // A scripted deflection wins over keys and stick and is returned as given, without the length
  // limit below.
  if (scripted_) return *scripted_;
  const Input& in = *world_.service<Input>();
  Vec2 d{0, 0};
  if (in.key("a") || in.key("left")) d.x -= 1;
  if (in.key("d") || in.key("right")) d.x += 1;
  if (in.key("s") || in.key("down")) d.y -= 1;
  if (in.key("w") || in.key("up")) d.y += 1;
  Vec2 stick{pastDeadZone(in.gamepadAxis(GamepadAxis::LeftX)), pastDeadZone(in.gamepadAxis(GamepadAxis::LeftY))};
  // The stick replaces the keys only when pushed further than they are. W and D together give (1,
  // 1), length 1.41, which is cut to about (0.71, 0.71) so that diagonals are no stronger.
  if (glm::length(stick) > glm::length(d)) d = stick;
  float len = glm::length(d);
  return len > 1 ? d / len : d;
}

void DesktopControls::updateJoystick() {
  EventSystem& es = *world_.service<EventSystem>();
  const int id = pointerIdFor(role::kJoystick);
  Vec2 d = joystickDirection();
  if (d == Vec2(0, 0)) {
    if (GameObject* obj = es.pressedBy(id)) es.pointerUpOn(id, screenRectOf(*obj).center(), false);
    else if (es.isHeld(id)) es.pointerUpOn(id, {0, 0}, false);
    return;
  }
  GameObject* obj = es.isHeld(id) ? es.pressedBy(id) : es.control(role::kJoystick);
  if (!obj) return;
  Rect r = screenRectOf(*obj);
  // pointerMove drops a move to the position the pointer already has, so a steady direction alone
  // would send no drag to a stick that let go; passing through the centre makes the last move
  // count again.
  if (!es.isHeld(id)) {
    es.pointerDownOn(id, *obj, r.center());
  } else if (const auto* stick = obj->getComponent<FixedJoystick>();
             stick && stick->capturedBy() == FixedJoystick::kNoPointer) {
    // Hidden and shown again while held, the stick let go: a drag through its centre takes it
    // back, as a finger's would.
    es.pointerMove(id, r.center());
  }
  // Half the size is the radius: in a 200 by 200 rect, (0.6, 0.8) puts the pointer 60 right of the
  // centre and 80 above it.
  es.pointerMove(id, r.center() + d * (r.size * 0.5f));
}

void DesktopControls::updateCamera() {
  Input& in = *world_.service<Input>();
  EventSystem& es = *world_.service<EventSystem>();
  const int stickId = pointerIdFor(role::kCamera);
  // Right mouse button: press the camera field where the mouse is and drag with it.
  if (in.mouseButton(1)) {
    if (!es.isHeld(kMouseRight)) {
      if (GameObject* obj = es.control(role::kCamera)) es.pointerDownOn(kMouseRight, *obj, in.mousePosition());
    } else {
      es.pointerMove(kMouseRight, in.mousePosition());
    }
  } else if (es.isHeld(kMouseRight)) {
    es.pointerUpOn(kMouseRight, in.mousePosition(), false);
  }
  // Right stick: a virtual cursor that the stick pushes across the field.
  Vec2 stick{pastDeadZone(in.gamepadAxis(GamepadAxis::RightX)), pastDeadZone(in.gamepadAxis(GamepadAxis::RightY))};
  if (stick == Vec2(0, 0)) {
    if (es.isHeld(stickId)) es.pointerUpOn(stickId, in.mousePosition(), false);
    return;
  }
  if (!es.isHeld(stickId)) {
    GameObject* obj = es.control(role::kCamera);
    if (!obj) return;
    in.warpMouse(screenRectOf(*obj).center());
    es.pointerDownOn(stickId, *obj, in.mousePosition());
  }
  float scale = 1;  // screen pixels per reference pixel
  if (GameObject* obj = es.pressedBy(stickId))
    if (const UiRect* r = obj->getComponent<UiRect>())
      if (const Canvas* c = r->canvas()) scale = c->scaleFactor();
  // At full deflection, with a canvas scale of 2 and a frame of 1/60 s, the cursor moves 900 * 2 /
  // 60 = 30 pixels.
  in.warpMouse(in.mousePosition() + stick * stickCameraSpeed * scale * world_.time().unscaledDeltaTime);
  es.pointerMove(stickId, in.mousePosition());
}

}  // namespace vorn
