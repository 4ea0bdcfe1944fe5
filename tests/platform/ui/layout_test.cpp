/*
 * Checks how canvas settings, anchors, hierarchy and nine-piece images turn into rectangles and a
 * draw order. The fixture supplies a 1920x1080 canvas; the scale, placement and ordering tests set
 * fields and read the result straight back without stepping a frame. One test does step a frame,
 * because it compares what pointer routing saw with what the Render stage sees after update. The
 * image slicing test needs no world at all.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, CanvasScaleBlendsWidthAndHeight) {
  struct Case {
    int w, h;
    float scale;
  };
  // The last two cases show a geometric blend: 2400x1080 has ratios 1.25 for width and 1 for
  // height, giving sqrt(1.25 * 1), not their average 1.125.
  const Case cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {3840, 2160, 2.0f},
                        {2400, 1080, std::sqrt(1.25f)}, {960, 1080, std::sqrt(0.5f)}};
  for (const Case& c : cases) {
    input().setScreenSize(c.w, c.h);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h;
    // The canvas size is in reference units, so it grows or shrinks against the scale until their
    // product is the window width again.
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), static_cast<float>(c.w), 1e-3f);
  }
  // At 1 the height alone decides: 1080 / 1080 is 1, even though the width ratio is 1.25.
  canvas->matchWidthOrHeight = 1;
  input().setScreenSize(2400, 1080);
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRect) {
  GameObject& o = world.createObject("o", &canvasObj->transform());
  UiRect& r = o.addComponent<UiRect>();
  struct Case {
    const char* what;
    Vec2 aMin, aMax, pos, size, pivot;
    Rect expected;
  };
  // The pivot lands at the anchor plus pos, and the size is the anchor span plus sizeDelta. For
  // the bottom-right corner the pivot is at (1920 - 20, 20), and pivot x 1 puts the left edge at
  // 1900 - 100 = 1800. Clamping comes before the pivot offset: width -10 becomes 0, so x stays 960
  // instead of 965.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {{910, 515}, {100, 50}}},
      {"bottom-right corner", {1, 0}, {1, 0}, {-20, 20}, {100, 100}, {1, 0}, {{1800, 20}, {100, 100}}},
      {"top-left, pivot centre", {0, 1}, {0, 1}, {100, -100}, {200, 200}, {0.5f, 0.5f}, {{0, 880}, {200, 200}}},
      {"stretch inset 10", {0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {{10, 10}, {1900, 1060}}},
      {"bottom strip", {0, 0}, {1, 0}, {0, 0}, {0, 100}, {0.5f, 0}, {{0, 0}, {1920, 100}}},
      {"negative size clamps", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-10, 40}, {0.5f, 0.5f}, {{960, 520}, {0, 40}}},
  };
  // One rect serves all cases, so each pass must overwrite all five fields or a value leaks in
  // from the case before.
  for (const Case& c : cases) {
    r.anchorMin = c.aMin;
    r.anchorMax = c.aMax;
    r.anchoredPosition = c.pos;
    r.sizeDelta = c.size;
    r.pivot = c.pivot;
    EXPECT_EQ(r.canvasRect(), c.expected) << c.what;
  }
}

TEST_F(LayoutTest, NestedRectsScaleToTheWindow) {
  input().setScreenSize(1280, 720);
  GameObject& panel = box("panel", {960, 0}, {960, 540});
  GameObject& spacer = world.createObject("spacer", &panel.transform());  // no rect: passes through
  GameObject& child = box("child", {0, 0}, {0, 0}, &spacer);
  // The inset of 30 is taken from the panel's scaled rect and isn't doubled itself: the child is
  // 1920 - 60 = 1860 wide, not 2 * (960 - 60) = 1800.
  child.getComponent<UiRect>()->stretch(30);
  panel.transform().setLocalScale({2, 1, 1});  // about its pivot (bottom-left)
  EXPECT_EQ(panel.getComponent<UiRect>()->canvasRect(), (Rect{{960, 0}, {1920, 540}}));
  // Screen pixels are canvas units times 2/3 here, so the left edge 990 becomes 660 and the width
  // 1860 becomes 1240.
  Rect s = child.getComponent<UiRect>()->screenRect();
  EXPECT_NEAR(s.min.x, (960 + 30) * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(s.size.x, (1920 - 60) * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(s.size.y, (540 - 60) * 2.0f / 3.0f, 1e-3f);
}

TEST_F(LayoutTest, DrawOrderFollowsSortingOrderThenHierarchyAndSkipsInactive) {
  GameObject& a = box("a", {0, 0}, {10, 10});
  box("a1", {0, 0}, {5, 5}, &a);
  box("b", {0, 0}, {10, 10}).setActive(false);
  GameObject& top = world.createObject("Top");
  top.addComponent<Canvas>().sortingOrder = 5;
  box("t", {0, 0}, {10, 10}, &top);
  GameObject& low = world.createObject("Low");
  low.addComponent<Canvas>().sortingOrder = -1;
  std::vector<UiNode> nodes;
  collectUi(events().canvases(), nodes);
  std::vector<std::string> names;
  for (const UiNode& n : nodes) names.push_back(n.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Low", "Canvas", "a", "a1", "Top", "t"}));
  EXPECT_FALSE(nodes[1].hittable);  // a canvas without an image
  EXPECT_TRUE(nodes[2].hittable);
}

// Hides itself in update, after the frame's pointers were routed.
class HideInUpdate : public Component {
  VORN_COMPONENT(HideInUpdate)
 public:
  void update() override { gameObject().setActive(false); }
};

TEST_F(LayoutTest, TheRenderStageSeesTheLayoutTheUpdatesLeft) {
  GameObject& panel = probeBox("panel", {0, 0}, {10, 10});
  world.createObject("hider", &canvasObj->transform()).addComponent<HideInUpdate>();
  std::vector<std::string> atRender;
  world.onStage(Stage::Render, 0, [&](World&) {
    atRender.clear();
    for (const UiNode& n : events().nodes()) atRender.push_back(n.object->name());
  });
  pointer(0, PointerAction::Down, {5, 5});  // lays the list out at FrameStart
  frame();
  EXPECT_EQ(events().pressedBy(0), &panel);
  EXPECT_EQ(atRender, (std::vector<std::string>{"Canvas", "panel"}));
}

// A rounded panel: the corners keep their size on screen, the middle stretches, and a rect too
// small for two corners shares itself between them rather than letting them overlap.
TEST(SlicedImage, CornersKeepTheirSizeAndNeverOverlap) {
  Image img;
  img.type = ImageType::Sliced;
  img.sliceBorder = 0.375f;
  img.cornerSize = 24;
  // Corners are 24 * 2 = 48, which leaves a middle of 200 - 96 = 104 by 100 - 96 = 4. Pieces run
  // row by row from the rect's min corner, so 0, 4 and 8 lie on the diagonal.
  auto pieces = img.slices(Rect{{10, 20}, {200, 100}}, 2);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].rect, (Rect{{10, 20}, {48, 48}}));
  EXPECT_EQ(pieces[0].uvMin, Vec2(0, 0));
  EXPECT_EQ(pieces[0].uvMax, Vec2(0.375f, 0.375f));
  EXPECT_EQ(pieces[4].rect, (Rect{{58, 68}, {104, 4}}));  // the middle
  EXPECT_EQ(pieces[8].rect, (Rect{{162, 72}, {48, 48}}));
  EXPECT_EQ(pieces[8].uvMax, Vec2(1, 1));
  float area = 0;
  for (auto& p : pieces) area += p.rect.size.x * p.rect.size.y;
  // A gap or an overlap between pieces would move the sum away from 20000.
  EXPECT_FLOAT_EQ(area, 200 * 100);

  // Two corners of 24 need 48 but the height is 40, so each row gets 20. The width of 60 still has
  // room for a middle column, hence 3 columns by 2 rows.
  auto small = img.slices(Rect{{0, 0}, {60, 40}}, 1);
  ASSERT_EQ(small.size(), 6u);  // no middle row left
  float smallArea = 0;
  for (auto& p : small) {
    EXPECT_LE(p.rect.size.y, 20.0f);
    smallArea += p.rect.size.x * p.rect.size.y;
  }
  EXPECT_FLOAT_EQ(smallArea, 60 * 40);
}

}  // namespace
}  // namespace vorn::test
