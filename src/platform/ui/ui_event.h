// UiEvent: what a button's click or a slider's change calls — code listeners and scene-wired
// operations by name (the same operations that animation events and script `call` reach).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/reflect.h"

namespace vorn {

class UiEvent {
 public:
  // Returns an id for removeListener.
  int addListener(std::function<void()> fn);
  // A listener that receives the event's value as a float (a slider's new value; 0 if none).
  int addValueListener(std::function<void(float)> fn);
  void removeListener(int id);
  void removeAllListeners();
  // Operation `op` of the component named `component` on `target`, with a fixed argument;
  // without one it receives the event's value. Unknown names are logged once when invoked.
  void addCall(ObjectRef target, std::string component, std::string op, OpArg arg = {});
  // Calls every listener, then every wired call, in the order they were added. `value` is
  // the event's value (none for a click; a float for a slider).
  void invoke(const OpArg& value = {}) const;
  size_t listenerCount() const { return listeners_.size() + calls_.size(); }

  // The operations wired by name, in order (for tools and tests that check a scene's wiring).
  struct Call {
    ObjectRef target;
    std::string component, op;
    OpArg arg;
  };
  const std::vector<Call>& calls() const { return calls_; }

 private:
  struct Listener {
    int id;
    std::function<void(float)> fn;
  };
  std::vector<Listener> listeners_;
  std::vector<Call> calls_;
  int nextId_ = 1;
};

}  // namespace vorn
