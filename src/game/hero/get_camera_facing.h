// Diagnostics: writes where the third-person camera faces to the log every frame.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class ThirdPersonCameraController;

class GetCameraFacing : public Component {
  VORN_COMPONENT(GetCameraFacing)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

 private:
  Ref<ThirdPersonCameraController> thc;
};

}  // namespace vorn
