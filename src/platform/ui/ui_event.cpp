/*
 * Delivers an event first to code listeners, then to operations wired by name. Both kinds of
 * listener are stored as functions taking a float, each under its own id. A wired call keeps only
 * a target reference and names, which invoke resolves on every firing, so a target that is gone is
 * skipped and an unknown name is logged.
 */
#include "platform/ui/ui_event.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace vorn {

int UiEvent::addListener(std::function<void()> fn) {
  return addValueListener([fn = std::move(fn)](float) { fn(); });
}

int UiEvent::addValueListener(std::function<void(float)> fn) {
  listeners_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

// Ids only count up and are not handed out again after a removal, so an old id removes nothing.
void UiEvent::removeListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void UiEvent::removeAllListeners() { listeners_.clear(); }

void UiEvent::addCall(ObjectRef target, std::string component, std::string op, OpArg arg) {
  calls_.push_back({target, std::move(component), std::move(op), std::move(arg)});
}

void UiEvent::invoke(const OpArg& value) const {
  // Copies: a listener may add or remove listeners, or destroy the event's owner.
  std::vector<Listener> listeners = listeners_;
  std::vector<Call> calls = calls_;
  float v = 0.0f;
  argInto(value, v);  // a value that is no number reaches the listeners as 0
  // Since this runs over the copy, a listener removed by an earlier one is still called this time,
  // and one added now waits for the next invoke.
  for (const Listener& l : listeners) l.fn(v);
  for (const Call& c : calls) {
    GameObject* obj = c.target.get();
    if (!obj) continue;  // the wired object is gone
    Component* comp = obj->getComponent(c.component);
    std::string where = obj->path() + " " + c.component + "." + c.op;
    if (!comp) {
      Log::once("ui-call:" + where, "UI event: no component " + c.component + " on " + obj->path());
      continue;
    }
    // A wired argument wins over the event's value: a call wired with 5 receives 5 even when a
    // slider sends 0.3, and one wired without an argument receives 0.3.
    const OpArg& arg = std::holds_alternative<std::monostate>(c.arg) ? value : c.arg;
    CallResult r = callOperation(*comp, c.op, arg);
    if (!r.found) Log::once("ui-call:" + where, "UI event: no operation " + where);
    else if (!r.refused.empty()) Log::once("ui-call:" + where, "UI event: " + where + " " + r.refused);
  }
}

}  // namespace vorn
