// Removes its object a fixed time after it appears (short-lived effects).
#pragma once
#include "platform/core/core.h"

namespace vorn {

class DestroyAfter : public Component {
  VORN_COMPONENT(DestroyAfter)

 public:
  DestroyAfter() = default;
  explicit DestroyAfter(float s) : seconds(s) {}
  void start() override { world().destroy(gameObject(), seconds); }
  void reflect(Reflector& r) override { r.field("seconds", seconds); }

  float seconds = 1;
};

}  // namespace vorn
