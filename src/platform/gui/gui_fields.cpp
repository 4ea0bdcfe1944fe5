/*
 * Passes rectangles and styles through a Reflector as plain values: four floats for a rectangle,
 * one line of text for a style. The reflector works on a copy; what comes back is checked and
 * written to the caller's object only if it is well formed. Otherwise the field is rejected and
 * the object keeps its old value.
 */
#include "platform/gui/gui_fields.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace vorn {

namespace {

// Prints six significant digits at most, so 0.737 stays "0.737" and 1 becomes "1".
std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string styleText(const GuiStyle& s) {
  const Color& c = s.textColor;
  return "fontSize=" + std::to_string(s.fontSize) + ";font=" + s.font + ";textColor=" + number(c.r) + "," +
         number(c.g) + "," + number(c.b) + "," + number(c.a) + ";alignment=" +
         kTextAnchorNames[static_cast<int>(s.alignment)];
}

bool parseColor(const std::string& text, Color& out) {
  float v[4] = {0, 0, 0, 1};
  int n = std::sscanf(text.c_str(), "%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3]);
  // Alpha may be left out: "1,0,0" reads three numbers and keeps the preset alpha of 1. With fewer
  // than three, `out` is untouched.
  if (n < 3) return false;
  out = Color(v[0], v[1], v[2], v[3]);
  return true;
}

bool parseAnchor(const std::string& text, TextAnchor& out) {
  for (int i = 0; i < static_cast<int>(std::size(kTextAnchorNames)); ++i)
    if (text == kTextAnchorNames[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

// "key=value;..." with the keys styleText writes; a key left out keeps its value.
bool parseStyle(const std::string& text, GuiStyle& out) {
  // Parts are applied to a copy, so a bad part late in the text leaves `out` as it was.
  GuiStyle s = out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ';')) {
    size_t eq = part.find('=');
    if (eq == std::string::npos) return false;
    std::string key = part.substr(0, eq), value = part.substr(eq + 1);
    if (key == "fontSize") {
      char* end = nullptr;
      long v = std::strtol(value.c_str(), &end, 10);
      // Refuses an empty value and trailing characters, as in "12px".
      if (value.empty() || *end) return false;
      s.fontSize = static_cast<int>(v);
    } else if (key == "font") {
      s.font = value;
    } else if (key == "textColor") {
      if (!parseColor(value, s.textColor)) return false;
    } else if (key == "alignment") {
      if (!parseAnchor(value, s.alignment)) return false;
    } else {
      return false;
    }
  }
  out = s;
  return true;
}

}  // namespace

void reflectRect(Reflector& r, std::string_view name, Rect& rect) {
  std::vector<float> v{rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  r.field(name, v);
  if (v.size() == 4)
    rect = Rect{{v[0], v[1]}, {v[2], v[3]}};
  else
    r.reject(name, "a rectangle is four numbers: x, y, width, height");
}

void reflectStyle(Reflector& r, std::string_view name, GuiStyle& style) {
  const std::string before = styleText(style);
  std::string text = before;
  r.field(name, text);
  // Unchanged text is not parsed back, as that would round the colour to the printed digits:
  // 0.1234567 would become 0.123457.
  if (text == before) return;
  if (!parseStyle(text, style))
    r.reject(name, "a style reads fontSize=N;font=NAME;textColor=R,G,B,A;alignment=UpperCenter");
}

}  // namespace vorn
