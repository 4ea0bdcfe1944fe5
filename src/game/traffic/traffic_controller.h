// TrafficController: switches whole traffic waves (objects tagged "TrafficWaves", each holding
// waypoint markers) on only near its own position: within 100 units on, otherwise off.
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class TrafficController : public Component {
  VORN_COMPONENT(TrafficController)

 public:
  static constexpr float kReach = 100.0f;

  std::vector<ObjectRef> WaveController;  // the traffic waves, found on creation

  void onCreate() override;
  void update() override;
  void reflect(Reflector& r) override;
};

}  // namespace vorn
