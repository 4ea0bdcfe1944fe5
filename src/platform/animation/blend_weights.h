// Private to the animation module.
// Weights of a blend tree's children for a parameter value; they sum to 1.
#pragma once
#include <vector>

#include "platform/animation/controller.h"

namespace vorn {

// 1D: the two children around `x` (thresholds sorted), linearly; clamped at the ends.
void blendWeights1D(const std::vector<BlendChild>& children, float x, std::vector<float>& out);
// 2D freeform (gradient bands): each child's weight falls off towards every other child.
void blendWeights2D(const std::vector<BlendChild>& children, Vec2 p, std::vector<float>& out);

}  // namespace vorn
