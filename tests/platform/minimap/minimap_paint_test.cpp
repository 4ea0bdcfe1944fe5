// The minimap's painted ground: areas land where icons would, turn with the view, and paint in order.
#include "platform/minimap/minimap_paint.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/minimap/minimap.h"
#include "platform/minimap/minimap_area.h"
#include "platform/minimap/module.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace vorn {
namespace {

const Color kGround{0.1f, 0.1f, 0.1f, 1};
const Color kRed{1, 0, 0, 1};

// 100 pixels across 100 m: pixel (col, row) from the top-left.
struct Picture {
  std::vector<uint8_t> rgba;
  Color at(int col, int row) const {
    const uint8_t* p = &rgba[static_cast<size_t>((row * 100 + col) * 4)];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
  }
};

Picture paint(float heading, std::vector<MinimapRect> rects) {
  MinimapView view;
  view.worldRadius = 50;
  view.headingDeg = heading;
  Picture p;
  paintMinimap(view, kGround, rects, 100, p.rgba);
  return p;
}

void expectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 0.01f);
  EXPECT_NEAR(got.g, want.g, 0.01f);
  EXPECT_NEAR(got.b, want.b, 0.01f);
  EXPECT_NEAR(got.a, want.a, 0.01f);
}

TEST(MinimapPaint, AreasLieWhereTheyAreAroundTheHeroUpBeingTheViewsHeading) {
  const MinimapRect east{{20, 0}, {5, 5}, 0, kRed};  // 20 m east of the hero
  struct Case {
    float heading;
    int col, row;  // where the area's middle shows
  } cases[] = {{0, 70, 50}, {90, 50, 30}, {180, 30, 50}, {-90, 50, 70}};
  for (const Case& c : cases) {
    Picture p = paint(c.heading, {east});
    expectColor(p.at(c.col, c.row), kRed);
    expectColor(p.at(c.col + (c.row == 50 ? 7 : 0), c.row + (c.row == 50 ? 0 : 7)), kGround);
    expectColor(p.at(50, 50), kGround);  // the hero stands on the ground
  }
}

TEST(MinimapPaint, TurnedAreasLaterAreasOverEarlierOnesAndTranslucentOnesBlend) {
  const MinimapRect diamond{{0, 0}, {10, 10}, 45, kRed};  // a square turned 45 degrees
  Picture p = paint(0, {diamond});
  expectColor(p.at(50, 50 - 13), kRed);   // 13 m north: inside the diamond's top corner (14.1 m)
  expectColor(p.at(50 + 10, 50 - 10), kGround);  // the square's own corner is cut off
  Picture q = paint(0, {diamond, {{0, 0}, {2, 2}, 0, Color(0, 0, 1, 1)}, {{-20, 0}, {3, 3}, 0, Color(1, 1, 1, 0.5f)}});
  expectColor(q.at(50, 50), Color(0, 0, 1, 1));
  expectColor(q.at(30, 50), Color(0.55f, 0.55f, 0.55f, 1));
  Picture far = paint(0, {{{500, 500}, {5, 5}, 0, kRed}});
  for (int i = 0; i < 100; i += 9) expectColor(far.at(i, 99 - i), kGround);
}

class MinimapPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    minimap::install(world);
    hero.setTag("Player");
    canvas.addComponent<Canvas>();
    map = &canvas.addComponent<MinimapController>();
    map->rotateWithCamera = false;
    map->worldRadius = 50;
    map->pictureSize = 100;
  }
  const Image& frameImage() { return *canvas.transform().find("MiniMapFrame")->gameObject().getComponent<Image>(); }
  uint64_t version() { return world.asset<Texture>(map->pictureName())->version; }

  World world;
  GameObject& hero = world.createObject("Hero");
  GameObject& canvas = world.createObject("CanvasMiniMap");
  MinimapController* map = nullptr;
};

TEST_F(MinimapPicture, TheFrameShowsThePaintedGroundAndRepaintsOnlyWhenItShows) {
  world.step(1.0f / 60);
  EXPECT_EQ(frameImage().sprite, "");  // no areas: a plain frame
  GameObject& street = world.createObject("Street");
  street.transform().setPosition(Vec3(20, 0, 0));
  auto& area = street.addComponent<MinimapArea>();
  area.size = Vec2(10, 10);
  area.color = kRed;
  world.step(1.0f / 60);
  ASSERT_FALSE(map->pictureName().empty());
  EXPECT_EQ(frameImage().sprite, map->pictureName());
  ASSERT_EQ(map->picture().size(), 100u * 100u * 4u);
  EXPECT_EQ(map->picture()[(50 * 100 + 70) * 4], 255);  // the street, east of the hero
  const uint64_t painted = version();
  hero.transform().setPosition(Vec3(0.2f, 0, 0));  // less than half a pixel: nothing to show
  world.step(1.0f / 60);
  EXPECT_EQ(version(), painted);
  hero.transform().setPosition(Vec3(3, 0, 0));
  world.step(1.0f / 60);
  EXPECT_GT(version(), painted);
  EXPECT_EQ(map->picture()[(50 * 100 + 67) * 4], 255);
  // An area going away shows at once; with none left the frame is plain again.
  GameObject& park = world.createObject("Park");
  park.transform().setPosition(Vec3(-500, 0, 0));
  park.addComponent<MinimapArea>();
  world.step(1.0f / 60);
  const uint64_t before = version();
  street.setActive(false);
  world.step(1.0f / 60);
  EXPECT_GT(version(), before);
  EXPECT_NE(map->picture()[(50 * 100 + 67) * 4], 255);
  park.setActive(false);
  world.step(1.0f / 60);
  EXPECT_EQ(frameImage().sprite, "");
}

}  // namespace
}  // namespace vorn
