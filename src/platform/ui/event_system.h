// The UI event system (a world service): routes pointers to UI elements, each pointer on its
// own, so a joystick, a fight button and the camera field can be held at once.
//
//  - down: the top-most hittable element under the pointer; the event goes to the nearest
//    object (itself or an ancestor) with an active PointerHandler, which becomes the pointer's
//    pressed element;
//  - move: a drag to the pressed element;
//  - up: to the pressed element, wherever the pointer is; then a click if the element under
//    the pointer resolves to that same element.
// It runs at FrameStart right after Input (order kUiOrder), dispatching that frame's pointer
// events in arrival order. It also keeps the registries of canvases and virtual controls.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/input/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace vorn {

class Canvas;
class DialogKeys;
class Input;
class VirtualControl;

inline constexpr int kUiOrder = -900;        // FrameStart order of the event system
inline constexpr int kDesktopOrder = -890;   // then the keyboard/gamepad controls

class EventSystem {
 public:
  explicit EventSystem(World& world);

  // Dispatches the Input service's pointer events of this frame.
  void process();

  // Raw pointers, screen pixels (y up).
  void pointerDown(int id, Vec2 pos, bool isVirtual = false);
  void pointerMove(int id, Vec2 pos);
  void pointerUp(int id, Vec2 pos);
  // Presses `target` directly (virtual pointers): no hit test; the click on release needs
  // the release to be over the target too, or `forceClick`.
  void pointerDownOn(int id, GameObject& target, Vec2 pos);
  void pointerUpOn(int id, Vec2 pos, bool forceClick);
  // Lifts pointer `id` where it last was, with no click (the press was called off).
  void pointerCancel(int id);
  // Lifts every held pointer where it is (focus lost).
  void releaseAll();

  bool isHeld(int id) const { return find(id) != nullptr; }
  GameObject* pressedBy(int id) const;
  // Top-most hittable element under `pos`, and the handler object it resolves to.
  GameObject* hitTest(Vec2 pos);
  GameObject* handlerAt(Vec2 pos);
  // The element nodes in draw order, laid out once for the frame's pointers (elements shown
  // later in the frame take pointers from the next one; hidden ones stop at once) and again
  // at the start of the Render stage, for the renderer.
  const std::vector<UiNode>& nodes();
  void invalidate() { nodesFrame_ = ~0ull; }

  // The state dump's "ui" section: each held pointer and the element it pressed.
  void dump(nlohmann::json& out) const;

  // Registries (kept by the components' enable/disable).
  void addCanvas(Canvas* c);
  void removeCanvas(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void addControl(VirtualControl* c);
  void removeControl(VirtualControl* c);
  // The first active control object with the role, or nullptr.
  GameObject* control(std::string_view role) const;
  void addDialog(DialogKeys* d);
  void removeDialog(DialogKeys* d);
  // The dialog up that was shown last, or nullptr.
  DialogKeys* topDialog() const;

 private:
  struct PointerState {
    int id;
    ObjectRef target;
    Vec2 pressPosition;
    Vec2 last;
    bool isVirtual;
  };
  PointerState* find(int id);
  const PointerState* find(int id) const;
  void press(int id, GameObject* target, Vec2 pos, bool isVirtual);
  void release(int id, Vec2 pos, bool forceClick, bool mayClick = true);
  PointerEvent makeEvent(const PointerState& s, Vec2 pos) const;

  World& world_;
  std::vector<PointerState> pointers_;
  std::vector<UiNode> nodes_;
  uint64_t nodesFrame_ = ~0ull;
  std::vector<Canvas*> canvases_;
  std::vector<VirtualControl*> controls_;
  std::vector<DialogKeys*> dialogs_;  // in the order they were shown
};

// The object itself or its nearest ancestor carrying an active PointerHandler.
GameObject* pointerHandlerObject(GameObject* obj);

}  // namespace vorn
