// Where text sits in its rect (shared by UI labels and the immediate-mode GUI's styles).
#pragma once

namespace vorn {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

inline constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};

// 0 left / upper, 0.5 centre / middle, 1 right / lower.
inline float anchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float anchorY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace vorn
