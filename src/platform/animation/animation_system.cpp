/*
 * Keeps a duplicate-free list of borrowed animator pointers and steps them in order, allowing
 * additions and removals from inside a step.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"

namespace vorn {

void AnimationSystem::add(Animator& a) {
  if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
  auto it = std::find(animators_.begin(), animators_.end(), &a);
  if (it == animators_.end()) return;
  // Erasing now would shift later entries under the running loop and skip one, so the slot is
  // nulled and advance() erases it after the pass.
  if (iterating_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

void AnimationSystem::advance(float dt, float unscaledDt) {
  iterating_ = true;
  // Animators enabled during the pass (by an event) start moving next frame.
  const size_t n = animators_.size();
  // Indexing stays valid when add() reallocates the list mid-pass.
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->advance(a->unscaledTime ? unscaledDt : dt);
  iterating_ = false;
  if (holes_) {
    std::erase(animators_, nullptr);
    holes_ = false;
  }
}

size_t AnimationSystem::count() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace vorn
