/*
 * Checks the tag parser as a plain function, from a string and a base style to a list of runs, and
 * then the Text component that exposes such runs. The component test changes fields between reads
 * and steps no frame, so the getters themselves have to reflect the latest values.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

TEST(RichText, TagsBecomeStyledRuns) {
  const TextRun base{"", false, Color(1, 1, 1), 20};
  auto run = [&](std::string t, bool bold, Color c, int size) { return TextRun{std::move(t), bold, c, size}; };
  const Color white(1, 1, 1), red = Color::hex(0xff0000), green = Color::hex(0x00ff00);
  struct Case {
    const char* text;
    std::vector<TextRun> expected;
  };
  // A closing tag restores the style outside it: after red 20 and red 40, z is back to white 20.
  // Tags that are unknown, malformed or don't match the open one stay in the text as written, and
  // a tag pair with nothing inside yields no run.
  const Case cases[] = {
      {"plain", {run("plain", false, white, 20)}},
      {"a<b>b</b>c", {run("a", false, white, 20), run("b", true, white, 20), run("c", false, white, 20)}},
      {"<color=#ff0000>x<size=40>y</size></color>z",
       {run("x", false, red, 20), run("y", false, red, 40), run("z", false, white, 20)}},
      {"<color=#00ff0080>g</color>", {run("g", false, Color::hex(0x00ff00, 128 / 255.0f), 20)}},
      {"<color=red>r</color>", {run("r", false, red, 20)}},
      {"<b><color=#00ff00>bg</color></b>", {run("bg", true, green, 20)}},
      {"open <b>to the end", {run("open ", false, white, 20), run("to the end", true, white, 20)}},
      {"<i>unknown</i>", {run("<i>unknown</i>", false, white, 20)}},
      {"<b>x</size>y</b>", {run("x</size>y", true, white, 20)}},
      {"<size=big>x", {run("<size=big>x", false, white, 20)}},
      {"a < b > c", {run("a < b > c", false, white, 20)}},
      {"<b></b>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseRichText(c.text, base), c.expected) << c.text;
  EXPECT_EQ(stripRichText("Come <b>Back</b> in <color=#ff0000>12</color>"), "Come Back in 12");
}

using TextTest = UiTest;

TEST_F(TextTest, LabelReparsesWhenTextOrStyleChanges) {
  Text& t = world.createObject("Label").addComponent<Text>();
  t.text = "<b>Mission</b> Passed";
  t.fontSize = 30;
  // Stops the test here on a wrong count, since the next line indexes into the runs.
  ASSERT_EQ(t.runs().size(), 2u);
  EXPECT_EQ(t.runs()[0].size, 30);
  t.text = "Mission Failed";
  EXPECT_EQ(t.plainText(), "Mission Failed");
  t.richText = false;
  t.text = "<b>raw</b>";
  EXPECT_EQ(t.plainText(), "<b>raw</b>");
  // The component's own style feeds the base of the parse, so the run is bold with no tag being
  // read.
  t.fontStyle = FontStyle::Bold;
  EXPECT_TRUE(t.runs()[0].bold);
}

}  // namespace
}  // namespace vorn::test
