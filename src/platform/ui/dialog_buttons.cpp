/*
 * Keeps the shown dialogs in a list and, on each update, turns the default and cancel keys into
 * virtual presses on the buttons of the last active one. Dialogs add and remove themselves as they
 * are enabled and disabled. The two key groups go through separate pointers, so they can be held
 * independently. DesktopControls asks keysTakenIn whether to stand back, so update has to run
 * before it in a frame.
 */
#include "platform/ui/dialog_buttons.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

VORN_REGISTER_COMPONENT(DialogButtons);

namespace {
constexpr const char* kDefaultKeys[] = {"return", "keypad enter", "space"};
constexpr const char* kDefaultPads[] = {"a"};
constexpr const char* kCancelKeys[] = {"escape", "ac back"};
constexpr const char* kCancelPads[] = {"b", "back"};

// The keys and pads of a group act as one: with Return held, pressing Space sets wentDown, but
// held stays true until both are up.
template <size_t K, size_t P>
void readKeys(const Input& in, const char* const (&keys)[K], const char* const (&pads)[P], bool& wentDown, bool& held) {
  wentDown = held = false;
  for (const char* k : keys) {
    wentDown |= in.keyDown(k);
    held |= in.key(k);
  }
  for (const char* p : pads) {
    wentDown |= in.gamepadButtonDown(p);
    held |= in.gamepadButton(p);
  }
}
}  // namespace

void DialogButtons::onEnable() {
  if (auto* s = world().service<DialogStack>()) s->add(*this);
}

void DialogButtons::onDisable() {
  if (auto* s = world().service<DialogStack>()) s->remove(*this);
}

void DialogButtons::reflect(Reflector& r) {
  r.field("defaultButton", defaultButton);
  r.field("cancelButton", cancelButton);
}

DialogButtons* DialogStack::top() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (DialogButtons* d = it->get(); d && d->isActiveAndEnabled()) return d;
  return nullptr;
}

bool DialogStack::keysTaken() const { return routedFrame_ == world_.time().frameCount || top() != nullptr; }

bool DialogStack::keysTakenIn(const World& world) {
  const DialogStack* s = world.service<DialogStack>();
  return s && s->keysTaken();
}

// Removing first keeps one entry per dialog and moves a dialog shown again to the end: A, B
// becomes B, A when A is added.
void DialogStack::add(DialogButtons& d) {
  remove(d);
  shown_.push_back(&d);
}

void DialogStack::remove(DialogButtons& d) {
  std::erase_if(shown_, [&](const Ref<DialogButtons>& r) { return !r || r.get() == &d; });
}

void DialogStack::update() {
  const Input* in = world_.service<Input>();
  if (!in || !world_.service<EventSystem>()) return;
  DialogButtons* d = top();
  // Recorded before routing, because a click below may close the dialog; keysTaken then still
  // holds for the rest of this frame.
  if (d) routedFrame_ = world_.time().frameCount;
  bool down = false, held = false;
  readKeys(*in, kDefaultKeys, kDefaultPads, down, held);
  route(kDefaultPointer, d ? d->defaultButton.get() : nullptr, down, held);
  readKeys(*in, kCancelKeys, kCancelPads, down, held);
  route(kCancelPointer, d ? d->cancelButton.get() : nullptr, down, held);
}

void DialogStack::route(int pointer, GameObject* button, bool wentDown, bool held) {
  EventSystem& es = *world_.service<EventSystem>();
  // A press outlives a change of dialog: the button that was pressed gets the lift, not the
  // `button` passed now.
  if (es.isHeld(pointer)) {
    if (held) return;
    // Let go: a click on what it pressed, if that is still shown (a hidden button does not click).
    GameObject* pressed = es.pressedBy(pointer);
    es.pointerUpOn(pointer, pressed ? screenRectOf(*pressed).center() : Vec2(0, 0), true);
    return;
  }
  if (!wentDown || !button || !button->activeInHierarchy()) return;
  es.pointerDownOn(pointer, *button, screenRectOf(*button).center());
  // Down and up within one frame (a quick tap on a slow frame): the press still clicks.
  if (!held) es.pointerUpOn(pointer, screenRectOf(*button).center(), true);
}

}  // namespace vorn
