// DialogButtons: marks a dialog (a panel shown over the game) and names its default and cancel
// buttons. While a dialog is shown the keyboard and gamepad belong to it: Enter, Space or the
// gamepad's A press its default button, Escape, Android Back or the gamepad's B (or Back) its
// cancel button, and the on-screen controls under it get no keys. Of several dialogs shown,
// the one shown last has the keys. A key presses its button as a finger would: the button
// looks pressed while the key is held and clicks when the key is let go, and only a key that
// went down while the dialog had the keys presses anything (the key that opened a dialog does
// not also close it).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace vorn {

class DialogButtons : public Component {
  VORN_COMPONENT(DialogButtons)
 public:
  ObjectRef defaultButton;  // optional
  ObjectRef cancelButton;   // optional

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;
};

// The dialogs shown, in the order they were shown (a world service run at FrameStart, just
// before the keyboard and gamepad controls).
class DialogStack {
 public:
  explicit DialogStack(World& world) : world_(world) {}

  // The dialog that has the keys, or nullptr.
  DialogButtons* top() const;
  // Whether the keys of this frame belong to a dialog: one has them now, or had them when this
  // frame's keys were routed (a key that closed a dialog reaches nothing under it).
  bool keysTaken() const;
  static bool keysTakenIn(const World& world);

  // Presses and lets go of the top dialog's buttons from this frame's keys.
  void update();

  void add(DialogButtons& d);
  void remove(DialogButtons& d);

  // Virtual pointer ids of the two keys (below those of the on-screen controls).
  static constexpr int kDefaultPointer = -30;
  static constexpr int kCancelPointer = -31;

 private:
  void route(int pointer, GameObject* button, bool wentDown, bool held);

  World& world_;
  std::vector<Ref<DialogButtons>> shown_;
  uint64_t routedFrame_ = ~0ull;  // the last frame whose keys a dialog had
};

}  // namespace vorn
