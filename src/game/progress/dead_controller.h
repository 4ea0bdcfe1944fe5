// The dead dialog's restart button: time runs again and "Scene 01" starts afresh.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class DeadController : public Component {
  VORN_COMPONENT(DeadController)

 public:
  void reflect(Reflector& r) override { r.op("On_Restart", [this] { On_Restart(); }); }

  void On_Restart();
};

}  // namespace vorn
