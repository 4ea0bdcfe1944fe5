// Line ribbons and text layout (the CPU side of the effects and the UI text).
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/render/gl/effects_pass.h"
#include "platform/render/gl/text_painter.h"

namespace vorn::gl {
namespace {

TEST(Ribbon, EachSegmentIsTwoTrianglesOfTheLineWidthFacingTheEye) {
  std::vector<EffectVertex> out;
  appendRibbon({{0, 0, 0}, {0, 0, 10}, {0, 5, 20}}, 0.5f, {1, 1, 1, 1}, {0, 10, -5}, out);
  ASSERT_EQ(out.size(), 12u);
  // First segment: the two start corners straddle the point, the line's width apart, and the
  // ribbon's side runs across the view (perpendicular to eye - point).
  Vec3 a = out[0].p, b = out[1].p;
  EXPECT_NEAR(glm::distance(a, b), 0.5f, 1e-4f);
  EXPECT_NEAR(glm::length((a + b) * 0.5f), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(b - a), glm::normalize(Vec3(0, 10, -5))), 0.0f, 1e-4f);
}

TEST(Ribbon, TooShortOrZeroWidthDrawsNothing) {
  std::vector<EffectVertex> out;
  appendRibbon({{0, 0, 0}}, 1.0f, {1, 1, 1, 1}, {0, 0, -5}, out);
  appendRibbon({{0, 0, 0}, {1, 0, 0}}, 0.0f, {1, 1, 1, 1}, {0, 0, -5}, out);
  EXPECT_TRUE(out.empty());
}

using TextTest = GlFixture;

TEST_F(TextTest, MeasuresRunsLinesAndSizes) {
  Fonts fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  TextPainter text(fonts);
  TextRun base{"Mission", false, {1, 1, 1, 1}, 20};
  Vec2 one = text.measure({base}, 1.0f);
  EXPECT_GT(one.x, 40);
  EXPECT_NEAR(text.measure({base}, 2.0f).x, one.x * 2, 1.0f);  // the canvas scale
  TextRun twoLines = base;
  twoLines.text = "Mission\nPassed";
  EXPECT_NEAR(text.measure({twoLines}, 1.0f).y, one.y * 2, 0.5f);
  TextRun bold = base;
  bold.bold = true;
  EXPECT_GT(text.measure({bold}, 1.0f).x, one.x);  // the bold face is wider
}

// One painter lays out every text of a frame: what it laid out before must not show in the next.
TEST_F(TextTest, EachLayoutStartsAfresh) {
  Fonts fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  const std::vector<std::vector<TextRun>> texts = {
      {{"Mission\nPassed\nand more", true, {1, 1, 1, 1}, 30}},
      {{"Go", false, {1, 1, 1, 1}, 20}},
      {},
      {{"a\n", false, {1, 1, 1, 1}, 20}, {"bc", true, {1, 1, 1, 1}, 10}},
  };
  TextPainter shared(fonts);
  for (const auto& runs : texts) shared.measure(runs, 1.0f);
  for (const auto& runs : texts) {
    TextPainter fresh(fonts);
    Vec2 want = fresh.measure(runs, 1.0f);
    shared.measure(texts.front(), 1.0f);
    EXPECT_EQ(shared.measure(runs, 1.0f), want);
  }
}

TEST_F(TextTest, MissingFontNamesThePath) {
  setenv("VORN_FONT_DIR", "/no/such/dir", 1);
  Fonts fonts;
  std::string error;
  EXPECT_FALSE(fonts.load(error));
  unsetenv("VORN_FONT_DIR");
  EXPECT_EQ(error, "font not found: /no/such/dir/DejaVuSans.ttf (install fonts-dejavu-core)");
}

}  // namespace
}  // namespace vorn::gl
