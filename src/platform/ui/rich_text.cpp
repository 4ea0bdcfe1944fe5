/*
 * Turns marked-up text into styled runs in one pass from left to right. parseRichText gathers
 * characters in `pending` under the current style; at a '<' it hands the text up to the next '>'
 * to applyTag, which either changes the style and the stack of open tags or refuses. A refused tag
 * is gathered like ordinary characters. stripRichText uses the same pass, so both agree on what
 * counts as markup.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <utility>

namespace vorn {

namespace {

enum class TagKind { Bold, Color, Size };

// Holds the whole earlier style, not just the changed property, so closing a tag is a plain
// restore: after a size 30 inside a size 20, the text is back at 20.
struct OpenTag {
  TagKind kind;
  TextRun style;  // the style before this tag opened
};

// Accepts '#' with exactly six or eight hex digits. Comparing `p` with the end refuses input such
// as #12345g, where parsing stops early without an error. `out` is written only on success.
bool parseHexColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  unsigned value = 0;
  auto [p, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
  if (ec != std::errc() || p != v.data() + v.size()) return false;
  if (v.size() == 7) {
    out = Color::hex(value);
  } else {
    // Eight digits end in alpha: #ff000080 shifts down to the colour 0xff0000, and its low byte
    // 0x80 gives 128 / 255, about 0.5.
    out = Color::hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
  }
  return true;
}

bool parseColor(std::string_view v, Color& out) {
  // Quotes come off only as a pair; the length check keeps a single quote character from counting
  // as both ends.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (parseHexColor(v, out)) return true;
  struct Named {
    const char* name;
    unsigned rgb;
  };
  static constexpr Named kNames[] = {{"black", 0x000000}, {"white", 0xffffff}, {"red", 0xff0000},
                                     {"green", 0x008000}, {"blue", 0x0000ff},  {"yellow", 0xffff00},
                                     {"cyan", 0x00ffff},  {"magenta", 0xff00ff}, {"orange", 0xffa500},
                                     {"grey", 0x808080},  {"gray", 0x808080}};
  for (const Named& n : kNames)
    if (v == n.name) {
      out = Color::hex(n.rgb);
      return true;
    }
  return false;
}

// The whole text must be a positive number that fits an int: 12px, 0, -3 and an overflowing value
// are all refused, and `out` then keeps its value.
bool parseSize(std::string_view v, int& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return false;
  out = n;
  return true;
}

// Applies the tag `tag` (the text between < and >) to `style` and the stack; false, with
// both untouched, when it is not a tag we understand, so the caller keeps it as text.
bool applyTag(std::string_view tag, TextRun& style, std::vector<OpenTag>& stack) {
  if (!tag.empty() && tag[0] == '/') {
    std::string_view name = tag.substr(1);
    TagKind kind;
    if (name == "b") kind = TagKind::Bold;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;
    else return false;
    // Only the innermost open tag can be closed. In <b><color=red>x</b> the colour is on top of
    // the stack, so </b> is refused and shows as text.
    if (stack.empty() || stack.back().kind != kind) return false;
    style = stack.back().style;
    stack.pop_back();
    return true;
  }
  if (tag == "b") {
    stack.push_back({TagKind::Bold, style});
    style.bold = true;
    return true;
  }
  auto eq = tag.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
  // The value is parsed into a copy because the stack still has to receive the old style below.
  TextRun next = style;
  TagKind kind;
  if (name == "color" && parseColor(value, next.color)) kind = TagKind::Color;
  else if (name == "size" && parseSize(value, next.size)) kind = TagKind::Size;
  else return false;
  stack.push_back({kind, style});
  style = next;
  return true;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextRun& base) {
  std::vector<TextRun> runs;
  std::vector<OpenTag> stack;
  TextRun style = base;
  style.text.clear();
  std::string pending;
  // Joins the pending text to the last run when the styles match, so a<b></b>b comes out as the
  // single run "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().bold == style.bold && runs.back().color == style.color &&
        runs.back().size == style.size) {
      runs.back().text += pending;
    } else {
      TextRun r = style;
      r.text = pending;
      runs.push_back(std::move(r));
    }
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        TextRun before = style;
        if (applyTag(text.substr(i + 1, close - i - 1), style, stack)) {
          // Text gathered so far keeps the style it was written in.
          std::swap(style, before);
          flush();
          style = std::move(before);
          i = close + 1;
          continue;
        }
      }
    }
    // Takes just one character, even after a refused tag, so the scan can find a tag inside it: in
    // <<b>x the first '<' stays text and the following <b> still applies.
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string stripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : parseRichText(text, TextRun{})) out += r.text;
  return out;
}

}  // namespace vorn
