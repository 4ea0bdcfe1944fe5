#include "platform/core/quote.h"

namespace vorn {

std::string shortened(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  size_t keep = max > 3 ? max - 3 : 0;
  // Step back over continuation bytes (10xxxxxx) so a character is kept whole or dropped.
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return std::string(text.substr(0, keep)) + "...";
}

std::string quoteShort(std::string_view text, size_t max) { return "'" + shortened(text, max) + "'"; }

}  // namespace vorn
