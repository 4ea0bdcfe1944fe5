// Starts the grab-and-slam move: key C on the ground plays the hero's grab animation, whose
// events catch an enemy in the hand and slam it down.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;
class CharacterController;

class GrabSlam : public Component {
  VORN_COMPONENT(GrabSlam)

 public:
  static constexpr const char* kGrabKey = "C";
  static constexpr const char* kGrabState = "Grab And Slam";

  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

 private:
  Ref<CharacterController> controller;
  Ref<Animator> animator;
};

}  // namespace vorn
