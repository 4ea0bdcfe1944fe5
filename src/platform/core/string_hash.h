// StringHash: hashes std::string and std::string_view alike, so a container keyed by strings
// (with std::equal_to<>) is searched with a view and copies no key.
#pragma once
#include <functional>
#include <string_view>

namespace vorn {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

}  // namespace vorn
