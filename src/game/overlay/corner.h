// Screen positions of the overlay's logo and statistics block.
#pragma once
#include <cstdint>

namespace vorn {

enum class Corner : int32_t { TopLeft = 0, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter, Center };

inline constexpr const char* kCornerNames[] = {"TopLeft",    "TopRight",     "TopCenter", "BottomLeft",
                                               "BottomRight", "BottomCenter", "Center"};

}  // namespace vorn
