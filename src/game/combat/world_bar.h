// A health bar drawn in the 3D scene: its fill box follows the slider on the same object,
// shrinking towards the bar's left end.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class WorldBar : public Component {
  VORN_COMPONENT(WorldBar)

 public:
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  ObjectRef fill;
  float width = 1;  // local length of the full bar

 private:
  float shown_ = -1;
};

}  // namespace vorn
