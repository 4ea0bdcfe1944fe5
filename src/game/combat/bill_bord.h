// Keeps an enemy's floating health bar facing the same way as the main camera.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Slider;

class BillBord : public Component {
  VORN_COMPONENT(BillBord)

 public:
  void start() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  void setValue(float v);

 private:
  ObjectRef cam;
  Ref<Slider> slider;
  // The latest way turned toward and the turn it gave (kept across frames, not saved).
  bool aimed_ = false;
  Vec3 aimedAlong_{0, 0, 0};
  Quat aim_{1, 0, 0, 0};
};

}  // namespace vorn
