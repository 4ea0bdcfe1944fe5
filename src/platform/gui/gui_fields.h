// Reflection of the GUI's own value types: a rectangle as [x, y, width, height], a style as
// "fontSize=10;font=;textColor=0.737,0.737,0.737,1;alignment=UpperCenter" (a part left out
// keeps its value).
#pragma once
#include <string_view>

#include "platform/core/reflect.h"
#include "platform/gui/gui.h"

namespace vorn {

void reflectRect(Reflector& r, std::string_view name, Rect& rect);
void reflectStyle(Reflector& r, std::string_view name, GuiStyle& style);

}  // namespace vorn
