#include "platform/gui/gui_fields.h"

#include <string>
#include <vector>

namespace vorn {

void reflectRect(Reflector& r, std::string_view name, Rect& rect) {
  std::vector<float> v{rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  r.field(name, v);
  if (v.size() == 4)
    rect = Rect{{v[0], v[1]}, {v[2], v[3]}};
  else
    r.reject(name, "a rectangle is four numbers: x, y, width, height");
}

void reflectStyle(Reflector& r, std::string_view name, GuiStyle& style) {
  const std::string prefix = std::string(name) + ".";
  r.field(prefix + "fontSize", style.fontSize);
  r.field(prefix + "font", style.font);
  r.field(prefix + "textColor", style.textColor);
  r.enumField(prefix + "alignment", style.alignment, kTextAnchorNames);
}

}  // namespace vorn
