// A slow circle around a point, looking at it: the main menu's view of the city.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class OrbitView : public Component {
  VORN_COMPONENT(OrbitView)

 public:
  void start() override { place(); }
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  Vec3 centre{0, 0, 0};
  float radius = 40;
  float height = 18;
  float lookHeight = 8;  // the point looked at, above the centre
  float degreesPerSecond = 4;
  float angle = 0;  // degrees round the centre, 0 on the -Z side

 private:
  void place();
};

}  // namespace vorn
