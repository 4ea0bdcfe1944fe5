// AudioListener: the ears of the scene. Sound is heard only while one is active and enabled;
// more than one at a time is logged (the first enabled one counts).
#pragma once
#include "platform/core/component.h"

namespace vorn {

class AudioListener : public Component {
  VORN_COMPONENT(AudioListener)

 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vorn
