// The animator graphs of the training ground's bodies (built once and shared).
#pragma once
#include <memory>

#include "platform/animation/controller.h"

namespace vorn::content {

// Idle, and a walk while the bool "IsWalking" is set.
std::shared_ptr<AnimatorController> boxWalkerController();
// Idle, and three walking strides each time the trigger "Walk" is set.
std::shared_ptr<AnimatorController> strollController();

}  // namespace vorn::content
