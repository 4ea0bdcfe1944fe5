// The camera controller's input: the touch field's per-frame drag as turn rates, measured in
// the canvas' reference units and scaled by the player's sensitivity setting.
#pragma once
#include "platform/core/core.h"
#include "platform/movement/inputs.h"

namespace vorn {

class FixedTouchField;

class CameraMouseInput : public CameraInput {
  VORN_COMPONENT(CameraMouseInput)

 public:
  void start() override;
  void reflect(Reflector& r) override;

  float GetHorizontalCameraInput() override;
  float GetVerticalCameraInput() override;
  bool UsesTouchField() override { return true; }

  Ref<FixedTouchField> fx;
  bool invertHorizontalInput = false;
  bool invertVerticalInput = false;
  float mouseInputMultiplier = 0.01f;

 private:
  Vec2 dragInCanvasUnits() const;
  float toRate(float units, bool invert) const;
};

}  // namespace vorn
