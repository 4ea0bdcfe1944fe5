// Atmosphere: a scene's ambient light and distance fog as editor values. While enabled it holds
// the world's render settings (light.h) at its values, so a scene file can set the air it is
// seen through.
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class Atmosphere : public Component {
  VORN_COMPONENT(Atmosphere)
 public:
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  bool fog = true;
  Color fogColor{0.62f, 0.74f, 0.88f, 1.0f};
  float fogStart = 60.0f;
  float fogEnd = 350.0f;

  // Writes the values into the world's render settings (done on enable; call after changing them).
  void apply();
  void reflect(Reflector& r) override;

 protected:
  void onEnable() override { apply(); }
};

}  // namespace vorn
