/*
 * Tracks each pointer from press to lift and sends its events to the object it pressed. A raw
 * press finds its target by hit testing the frame's cached nodes, then climbing to the nearest
 * object with an active handler; a virtual press starts that climb at a given object. Moves and
 * lifts look the pointer up by id in pointers_, so they reach the same target wherever the pointer
 * goes. The canvas list feeds the node cache, while the control and dialog lists only answer
 * lookups.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/virtual_control.h"

namespace vorn {

namespace {

using HandlerFn = void (PointerHandler::*)(const PointerEvent&);

bool hasLiveHandler(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
  return false;
}

// Calls `fn` on each active handler of `obj`; handlers are gathered first because a handler
// may add components to the object.
void dispatch(GameObject* obj, HandlerFn fn, const PointerEvent& e) {
  // A target hidden between press and lift is stopped here, so it gets neither drags nor a click.
  if (!obj || !obj->activeInHierarchy()) return;
  PointerHandler* handlers[8];
  size_t n = 0;
  for (const auto& c : obj->components())
    if (c->isActiveAndEnabled() && n < std::size(handlers))
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers[n++] = h;
  for (size_t i = 0; i < n; ++i) (handlers[i]->*fn)(e);
}

}  // namespace

GameObject* pointerHandlerObject(GameObject* obj) {
  for (GameObject* o = obj; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (hasLiveHandler(*o)) return o;
  return nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) {}

void EventSystem::process() {
  const Input* input = world_.service<Input>();
  if (!input) return;
  for (const PointerInput& p : input->pointerEvents()) {
    // The right and middle mouse buttons are not UI pointers (the right one drags the camera
    // field through the desktop controls).
    if (p.id == kMouseRight || p.id == kMouseMiddle) continue;
    switch (p.action) {
      case PointerAction::Down: pointerDown(p.id, p.position); break;
      case PointerAction::Move: pointerMove(p.id, p.position); break;
      case PointerAction::Up: pointerUp(p.id, p.position); break;
    }
  }
}

const std::vector<UiNode>& EventSystem::nodes() {
  // Layout is redone when the frame number changes; invalidate stores the largest number instead,
  // which forces a new layout within the same frame.
  if (nodesFrame_ != world_.time().frameCount) {
    nodes_.clear();
    collectUi(canvases_, nodes_);
    nodesFrame_ = world_.time().frameCount;
  }
  return nodes_;
}

GameObject* EventSystem::hitTest(Vec2 pos) {
  // Later nodes are drawn on top, so the search runs backwards. `ref` is tested before `object` is
  // followed, since the object may be gone.
  const auto& ns = nodes();
  // The list is this frame's layout; an element hidden or destroyed since is passed over.
  for (auto it = ns.rbegin(); it != ns.rend(); ++it)
    if (it->hittable && it->screen.contains(pos) && it->ref.get() && it->object->activeInHierarchy()) return it->object;
  return nullptr;
}

GameObject* EventSystem::handlerAt(Vec2 pos) { return pointerHandlerObject(hitTest(pos)); }

EventSystem::PointerState* EventSystem::find(int id) {
  for (auto& s : pointers_)
    if (s.id == id) return &s;
  return nullptr;
}

const EventSystem::PointerState* EventSystem::find(int id) const {
  return const_cast<EventSystem*>(this)->find(id);
}

GameObject* EventSystem::pressedBy(int id) const {
  const PointerState* s = find(id);
  return s ? s->target.get() : nullptr;
}

// The delta runs from the last position, so pointerMove builds the event before storing the new
// one: from (100, 50) to (110, 50) it is (10, 0).
PointerEvent EventSystem::makeEvent(const PointerState& s, Vec2 pos) const {
  return PointerEvent{s.id, pos, pos - s.last, s.pressPosition, s.target, s.isVirtual};
}

void EventSystem::pointerDown(int id, Vec2 pos, bool isVirtual) { press(id, handlerAt(pos), pos, isVirtual); }

void EventSystem::pointerDownOn(int id, GameObject& target, Vec2 pos) {
  press(id, pointerHandlerObject(&target), pos, true);
}

// An id has one entry at most. Ending an old press is a normal lift at `pos`, which clicks the old
// target if `pos` still resolves to it.
void EventSystem::press(int id, GameObject* target, Vec2 pos, bool isVirtual) {
  if (find(id)) release(id, pos, false);  // a second down without an up: end the first
  pointers_.push_back(PointerState{id, ObjectRef(target), pos, pos, isVirtual});
  // Pressing on nothing still holds the pointer, so its later moves and lift go nowhere.
  if (target) dispatch(target, &PointerHandler::onPointerDown, makeEvent(pointers_.back(), pos));
}

void EventSystem::pointerMove(int id, Vec2 pos) {
  PointerState* s = find(id);
  if (!s || pos == s->last) return;
  PointerEvent e = makeEvent(*s, pos);
  s->last = pos;
  dispatch(e.pressed.get(), &PointerHandler::onDrag, e);
}

void EventSystem::pointerUp(int id, Vec2 pos) { release(id, pos, false); }
void EventSystem::pointerUpOn(int id, Vec2 pos, bool forceClick) { release(id, pos, forceClick); }

void EventSystem::pointerCancel(int id) {
  if (const PointerState* s = find(id)) release(id, s->last, false, false);
}

void EventSystem::release(int id, Vec2 pos, bool forceClick, bool mayClick) {
  PointerState* found = find(id);
  if (!found) return;
  // Copied because the entry is erased before handlers run: a handler that asks finds the pointer
  // already up, and may press it again.
  PointerState s = *found;
  std::erase_if(pointers_, [id](const PointerState& p) { return p.id == id; });
  GameObject* target = s.target.get();
  if (!target) return;
  PointerEvent e = makeEvent(s, pos);
  dispatch(target, &PointerHandler::onPointerUp, e);
  // The target is looked up again because onPointerUp may have destroyed it. forceClick skips the
  // hit test; without it the lift has to resolve to the pressed object, so dragging off a button
  // gives no click.
  if (mayClick && s.target.get() && (forceClick || handlerAt(pos) == s.target.get())) {
    dispatch(s.target.get(), &PointerHandler::onPointerClick, e);
  }
}

void EventSystem::releaseAll() {
  // release erases from pointers_, so the loop walks a copy.
  std::vector<PointerState> held = pointers_;
  for (const PointerState& s : held) release(s.id, s.last, false);
}

void EventSystem::dump(nlohmann::json& out) const {
  out = {{"pointers", nlohmann::json::array()}};
  for (const PointerState& s : pointers_) {
    GameObject* t = s.target.get();
    out["pointers"].push_back({{"id", s.id}, {"pressed", t ? nlohmann::json(t->path()) : nlohmann::json(nullptr)},
                               {"position", {s.last.x, s.last.y}}});
  }
}

void EventSystem::addCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
  // The cached nodes came from the old canvas list, so the next nodes() call has to lay out again.
  invalidate();
}

void EventSystem::removeCanvas(Canvas* c) {
  std::erase(canvases_, c);
  invalidate();
}

void EventSystem::addControl(VirtualControl* c) {
  if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) controls_.push_back(c);
}

void EventSystem::removeControl(VirtualControl* c) { std::erase(controls_, c); }

GameObject* EventSystem::control(std::string_view role) const {
  // Registration order decides between active controls that share a role.
  for (VirtualControl* c : controls_)
    if (c->role == role && c->isActiveAndEnabled()) return &c->gameObject();
  return nullptr;
}

void EventSystem::addDialog(DialogKeys* d) {
  // A dialog already listed moves to the end, which is where topDialog starts looking.
  removeDialog(d);
  dialogs_.push_back(d);
}

void EventSystem::removeDialog(DialogKeys* d) { std::erase(dialogs_, d); }

DialogKeys* EventSystem::topDialog() const {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) return *it;
  return nullptr;
}

}  // namespace vorn
