// Tap latch: a click sets the flag, the consumer (the combo) clears it.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class FightButton : public Component {
  VORN_COMPONENT(FightButton)

 public:
  void reflect(Reflector& r) override {
    r.field("buttonPressed", buttonPressed);
    r.op("Fightbtn", [this] { Fightbtn(); });
  }
  void Fightbtn() { buttonPressed = true; }

  bool buttonPressed = false;
};

}  // namespace vorn
