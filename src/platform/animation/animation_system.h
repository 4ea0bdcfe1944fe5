// The animation service: every enabled Animator, advanced once a frame in Stage::Animation.
#pragma once
#include <cstddef>
#include <vector>

namespace vorn {

class Animator;
class World;

class AnimationSystem {
 public:
  void add(Animator& a);
  void remove(Animator& a);
  // Advances every animator (by `dt`, or `unscaledDt` for unscaled ones), in enable order.
  void advance(float dt, float unscaledDt);
  size_t count() const;

 private:
  std::vector<Animator*> animators_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace vorn
