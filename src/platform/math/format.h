// Number-to-text formats the game's labels use.
#pragma once
#include <string>

namespace vorn::fmt {

// "#": rounded (halves away from zero), empty for a value that rounds to 0.
std::string hash(double v);
// "#.00": two decimals, no digit before the point when the value is below 1 ("0.5" -> ".50").
std::string hashDot00(double v);
// "0": rounded whole number (halves away from zero), "0" for zero.
std::string zero(double v);
// General number: integers as plain integers, other values in shortest round-trip form.
std::string general(double v);
std::string integer(long long v);
// A vector as "(x, y, z)", each part a general number.
std::string vector3(double x, double y, double z);

}  // namespace vorn::fmt
