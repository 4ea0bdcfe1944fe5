// A camera that, when switched on, takes over the main camera's view: the last picture of the
// street stays on screen behind the dead dialog after the hero (and his camera) are gone.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class FreezeFrameView : public Component {
  VORN_COMPONENT(FreezeFrameView)

 public:
  void onEnable() override;
};

}  // namespace vorn
