// Input quoted in a message, cut to a readable length: a bad line of a megabyte must not come
// back as a megabyte of error.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// The longest quote a message carries, in bytes.
inline constexpr size_t kQuoteMax = 80;

// `text` cut to at most `max` bytes, ending in "..." when cut, never inside a UTF-8 character.
std::string shortened(std::string_view text, size_t max = kQuoteMax);
// shortened(text) in single quotes: 'text'.
std::string quoteShort(std::string_view text, size_t max = kQuoteMax);

}  // namespace vorn
