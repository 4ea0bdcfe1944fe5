// The volume under the city: the hero falling into it starts "Scene 01" afresh. Anything else
// falls through it.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class RestartScriptOutside : public Component {
  VORN_COMPONENT(RestartScriptOutside)

 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace vorn
