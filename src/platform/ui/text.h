// Text: a label. With `richText` on, the markup of rich_text.h is parsed into styled runs.
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_anchor.h"

namespace vorn {

enum class FontStyle { Normal, Bold };

class Text : public Component {
  VORN_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 14;
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  std::string font;            // font name; empty is the default font
  bool richText = true;
  bool raycastTarget = false;  // labels let pointers through to what is below them

  // Styled runs of the current text (parsed again only when text or style changed).
  const std::vector<TextRun>& runs() const;
  // The text as shown (markup removed when richText is on).
  std::string plainText() const;

  void reflect(Reflector& r) override;

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable TextRun parsedBase_;
  mutable bool parsed_ = false;
  mutable bool parsedRich_ = true;
};

}  // namespace vorn
