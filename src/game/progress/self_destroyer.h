// The loading screen between the main menu and play. Shown by the menu's start button, it
// fills its progress bar and runs its routine once per showing: it shows the shop panel for
// half a second (so every shop item runs its start-up and the worn skin is put in place under
// "PlayerData"), switches on the playing model, the minimap and the game objects, hides the
// shop and the menu, and then itself.
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class Slider;

class SelfDestroyer : public Component {
  VORN_COMPONENT(SelfDestroyer)

 public:
  static constexpr float kFillPerSecond = 50;

  void onEnable() override { routinePending_ = true; }
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  ObjectRef shopUI;
  ObjectRef MainUI;
  ObjectRef minimapComponent;
  std::vector<ObjectRef> listObj;

 private:
  Routine Loading();
  static void setActive(const ObjectRef& obj, bool active);

  Ref<Slider> slider;
  bool routinePending_ = false;
};

}  // namespace vorn
