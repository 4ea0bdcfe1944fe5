// A floor pad (a trigger volume) that calls an operation by name when the hero steps onto it:
// the way the training ground connects a scene event to a component.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class PadEvent : public Component {
  VORN_COMPONENT(PadEvent)

 public:
  void onTriggerEnter(Collider& other) override;
  void reflect(Reflector& r) override;

  std::string tag = "Player";  // who sets it off
  ObjectRef target;
  std::string component;
  std::string operation;
  int presses = 0;  // how often it went off
};

}  // namespace vorn
