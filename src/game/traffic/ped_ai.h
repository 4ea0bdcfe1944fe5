// PedAI: the waypoint follower that drives a car. It pushes its object straight ahead at a fixed
// speed and, each time the object reaches a waypoint marker, hands the object over to that marker
// and, 0.2 s later, turns it towards the marker's next waypoint. It knows nothing of roads: the
// chain of markers is the route.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class PedAI : public Component {
  VORN_COMPONENT(PedAI)

 public:
  static constexpr float kSpeed = 2.0f;      // units a second
  static constexpr float kTurnDelay = 0.2f;  // seconds after reaching a marker

  ObjectRef Target_Waypoint;  // the waypoint to turn towards

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  // Faces Target_Waypoint, turning about the vertical axis only.
  void lookAtTarget();
  void reflect(Reflector& r) override;
};

}  // namespace vorn
