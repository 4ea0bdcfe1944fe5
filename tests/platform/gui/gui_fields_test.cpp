// A GUI style and rectangle as component fields: read as text and numbers, written back, and
// bad values refused with a reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/gui/gui_fields.h"

namespace vorn {
namespace {

class Styled : public Component {
  VORN_COMPONENT(Styled)
 public:
  void reflect(Reflector& r) override {
    reflectStyle(r, "style", style);
    reflectRect(r, "rect", rect);
  }
  GuiStyle style{10, "", Color(0.737f, 0.737f, 0.737f, 1), TextAnchor::UpperCenter};
  Rect rect{{19.2f, 1009.2f}, {80, 60}};
};

TEST(GuiFields, StyleAndRectReadAndWriteBack) {
  World world;
  Styled& s = world.createObject("O").addComponent<Styled>();
  // An empty font is still written as "font=", so the text carries all four parts of the style in
  // a fixed order.
  EXPECT_EQ(*readField(s, "style"), "fontSize=10;font=;textColor=0.737,0.737,0.737,1;alignment=UpperCenter");
  EXPECT_EQ(readField(s, "rect")->size(), 4u);
  // The style text names just two of its parts, while the rect takes four numbers: 1, 2 fill the
  // first pair and 3, 4 the second.
  auto errors = writeFields(s, {{"style", "fontSize=14;alignment=LowerRight"}, {"rect", {1, 2, 3, 4}}}, nullptr);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.style.fontSize, 14);
  EXPECT_EQ(s.style.alignment, TextAnchor::LowerRight);
  EXPECT_EQ(s.style.textColor, Color(0.737f, 0.737f, 0.737f, 1)) << "a part left out keeps its value";
  EXPECT_EQ(s.rect, (Rect{{1, 2}, {3, 4}}));
  // The cases are a size that is no number, an unknown alignment, a colour with two parts, an
  // unknown part name and a name without "=". Each gives one error whose message shows the
  // expected form, and fontSize stays at the 14 written above.
  for (const char* bad : {"fontSize=big", "alignment=Sideways", "textColor=1,2", "colour=1,1,1", "fontSize"}) {
    auto e = writeFields(s, {{"style", bad}}, nullptr);
    ASSERT_EQ(e.size(), 1u) << bad;
    EXPECT_NE(e[0].message.find("fontSize=N"), std::string::npos) << bad;
    EXPECT_EQ(s.style.fontSize, 14) << bad << " leaves the style as it was";
  }
  EXPECT_EQ(writeFields(s, {{"rect", {1, 2, 3}}}, nullptr).size(), 1u);
}

}  // namespace
}  // namespace vorn
