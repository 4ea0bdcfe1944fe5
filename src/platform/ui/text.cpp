/*
 * Keeps a label's styled runs in a cache that runs() checks on each call and rebuilds when its
 * inputs differ; plainText joins those same runs.
 */
#include "platform/ui/text.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Text);

namespace {
constexpr const char* kStyleNames[] = {"Normal", "Bold"};
}  // namespace

// Returns a reference into the cache, so its contents change when a later call parses again.
const std::vector<TextRun>& Text::runs() const {
  TextRun base;
  base.bold = fontStyle == FontStyle::Bold;
  base.color = color;
  base.size = fontSize;
  // The fields are public and change without notice, so the inputs of the last parse are compared
  // by value. parsed_ tells a label never parsed from one whose cached text is empty.
  if (parsed_ && parsedText_ == text && parsedBase_ == base && parsedRich_ == richText) return runs_;
  if (richText) {
    runs_ = parseRichText(text, base);
  } else {
    runs_.clear();
    if (!text.empty()) {
      runs_.push_back(base);
      runs_.back().text = text;
    }
  }
  parsedText_ = text;
  parsedBase_ = base;
  parsedRich_ = richText;
  parsed_ = true;
  return runs_;
}

std::string Text::plainText() const {
  std::string out;
  for (const TextRun& r : runs()) out += r.text;
  return out;
}

void Text::reflect(Reflector& r) {
  r.field("text", text);
  r.field("fontSize", fontSize);
  r.field("color", color);
  r.enumField("alignment", alignment, kTextAnchorNames);
  r.enumField("fontStyle", fontStyle, kStyleNames);
  r.field("font", font);
  r.field("richText", richText);
  r.field("raycastTarget", raycastTarget);
}

}  // namespace vorn
