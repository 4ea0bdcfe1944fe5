// Steps of the punch/kick combo; a punch advances by one, 3..5 are the finished chains.
#pragma once
#include <array>
#include <cstdint>

namespace vorn {

enum class ComboState : int32_t { NONE = 0, PUNCH_1 = 1, PUNCH_2 = 2, PUNCH_3 = 3, KICK_1 = 4, KICK_2 = 5 };

inline constexpr std::array<const char*, 6> kComboStateNames = {"NONE",   "PUNCH_1", "PUNCH_2",
                                                                "PUNCH_3", "KICK_1",  "KICK_2"};

}  // namespace vorn
