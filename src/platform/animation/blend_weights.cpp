/*
 * Turns a blend parameter into one weight per child, in child order, either along a line of sorted
 * thresholds or among points in a plane. Without children the result is empty.
 */
#include "platform/animation/blend_weights.h"

#include <algorithm>

namespace vorn {

void blendWeights1D(const std::vector<BlendChild>& children, float x, std::vector<float>& out) {
  size_t n = children.size();
  out.assign(n, 0.0f);
  if (n == 0) return;
  if (x <= children.front().threshold) {
    out.front() = 1;
    return;
  }
  if (x >= children.back().threshold) {
    out.back() = 1;
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    float a = children[i].threshold, b = children[i + 1].threshold;
    if (x > b) continue;
    // With thresholds 2 and 6, x = 3 gives t = 0.25, so the weights are 0.75 and 0.25.
    float t = b > a ? (x - a) / (b - a) : 1.0f;
    out[i] = 1 - t;
    out[i + 1] = t;
    return;
  }
}

void blendWeights2D(const std::vector<BlendChild>& children, Vec2 p, std::vector<float>& out) {
  size_t n = children.size();
  out.assign(n, 0.0f);
  if (n == 0) return;
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 pi = children[i].position;
    float w = 1;
    for (size_t j = 0; j < n && w > 0; ++j) {
      if (j == i) continue;
      Vec2 d = children[j].position - pi;
      float len2 = glm::dot(d, d);
      if (len2 < 1e-12f) continue;  // two children at one spot share it
      // Falls from 1 at this child to 0 level with the other, and the strictest neighbour decides:
      // for children at (0,0) and (1,0), the point (0.25,0) gives 0.75 and 0.25.
      w = std::min(w, 1 - glm::dot(p - pi, d) / len2);
    }
    out[i] = std::max(0.0f, w);
    total += out[i];
  }
  if (total > 1e-9f) {
    for (float& w : out) w /= total;
    return;
  }
  // Cannot happen with distinct children; fall back to the nearest one.
  size_t best = 0;
  for (size_t i = 1; i < n; ++i)
    if (glm::length(children[i].position - p) < glm::length(children[best].position - p)) best = i;
  out[best] = 1;
}

}  // namespace vorn
