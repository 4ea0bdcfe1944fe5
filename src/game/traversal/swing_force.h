// A stand-alone thrust for any rigid body: a constant force of 1.5 times its velocity, set
// whenever its world forward-backward speed lies in the backward or the forward band.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class ConstantForce;
class Rigidbody;

class swingForce : public Component {
  VORN_COMPONENT(swingForce)

 public:
  static constexpr float kThrustShare = 1.5f;

  void start() override;
  void fixedUpdate() override;
  void reflect(Reflector& r) override;

 private:
  Ref<ConstantForce> Fjoint;
  Vec3 thrust{0, 0, 0};
  Ref<Rigidbody> rb;
};

}  // namespace vorn
