// Reflection of the GUI's own value types: a rectangle as [x, y, width, height], a style as its
// parts under "name.part" ("fpsFont.fontSize", "fpsFont.textColor", ...).
#pragma once
#include <string_view>

#include "platform/core/reflect.h"
#include "platform/gui/gui.h"

namespace vorn {

void reflectRect(Reflector& r, std::string_view name, Rect& rect);
void reflectStyle(Reflector& r, std::string_view name, GuiStyle& style);

}  // namespace vorn
