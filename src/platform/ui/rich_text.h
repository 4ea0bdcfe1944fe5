// Rich-text markup of labels: <b>..</b>, <color=#rrggbb[aa]>..</color> (or a colour name such
// as red), <size=n>..</size>, nested. A tag that is not understood, or a closing tag that
// does not match the innermost open one, is kept as literal text; open tags end at the end.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace vorn {

struct TextRun {
  std::string text;
  bool bold = false;
  Color color;
  int size = 14;
  bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs of one style, starting from `base`; empty runs are left out.
std::vector<TextRun> parseRichText(std::string_view text, const TextRun& base);
// The text without its markup.
std::string stripRichText(std::string_view text);

}  // namespace vorn
