// LocalFollow: eases its object after a target object, both held in the same moving parent (a
// camera rig): every frame, after all moves, its local position smooth-damps towards the target's
// position in the parent's frame plus `offset`. The parent's own motion carries it rigidly, so only
// the target's jumps inside the rig are eased (a camera boom gliding to a new framing).
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class LocalFollow : public Component {
  VORN_COMPONENT(LocalFollow)
 public:
  ObjectRef target;
  Vec3 offset{0, 0, 0};     // in the parent's frame
  float smoothTime = 0.4f;  // seconds to settle, roughly

  // The local position it eases towards (its current one without a target).
  Vec3 goal() const;
  // Jumps to the goal at once (after a teleport or a scene cut).
  void snap();

  void reflect(Reflector& r) override;

 protected:
  void lateUpdate() override;

 private:
  Vec3 velocity_{0, 0, 0};
};

}  // namespace vorn
