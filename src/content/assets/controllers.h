// The animator graphs of the hero and the thugs (built once and shared by every copy).
#pragma once
#include <memory>

#include "platform/animation/controller.h"

namespace vorn::content {

std::shared_ptr<AnimatorController> heroController();
std::shared_ptr<AnimatorController> thugController();

}  // namespace vorn::content
