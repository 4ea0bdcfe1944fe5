// The minimap: where icons go, and the controller keeping them for the renderer.
#include "platform/minimap/minimap.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/minimap/module.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

void expectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

TEST(MinimapLayout, TopDownAroundTheHeroTurnedToTheHeading) {
  MinimapView view;
  view.centerPx = {1000, 500};
  view.halfSizePx = 100;
  view.worldRadius = 50;  // 2 px per metre
  view.center = {10, 3, 10};
  struct Case {
    float heading;
    Vec3 at;
    Vec2 expect;
  };
  const Case cases[] = {
      {0, {10, 50, 40}, {1000, 560}},   // 30 m ahead (height does not matter): up
      {0, {-10, 0, 10}, {960, 500}},    // 20 m to the left
      {90, {40, 0, 10}, {1000, 560}},   // facing +x: +x is up
      {90, {10, 0, 40}, {940, 500}},    // and +z is to the left
      {180, {10, 0, 0}, {1000, 520}},   // facing -z: behind the world's origin is up
  };
  for (const Case& c : cases) {
    view.headingDeg = c.heading;
    MinimapIcon icon;
    ASSERT_TRUE(placeIcon(view, {ObjectRef(), c.at}, icon));
    expectNear(icon.position, c.expect);
    EXPECT_FALSE(icon.onEdge);
  }
}

TEST(MinimapLayout, FarMarkersSitOnTheRimOrAreLeftOut) {
  MinimapView view;
  view.halfSizePx = 100;
  view.worldRadius = 50;
  MinimapSubject far{ObjectRef(), {300, 0, 150}};
  MinimapIcon icon;
  ASSERT_TRUE(placeIcon(view, far, icon));
  EXPECT_TRUE(icon.onEdge);
  expectNear(icon.position, {100, 50});  // along the same bearing, on the square's side
  far.keepOnEdge = false;
  EXPECT_FALSE(placeIcon(view, far, icon));
  view.worldRadius = 0;  // a broken range shows nothing rather than dividing by zero
  EXPECT_FALSE(placeIcon(view, {ObjectRef(), {1, 0, 1}}, icon));
}

TEST(MinimapLayout, IconsTurnWithTheirObjectRelativeToTheMap) {
  MinimapView view;
  MinimapSubject s{ObjectRef(), {0, 0, 5}};
  s.yawDeg = 90;
  MinimapIcon icon;
  placeIcon(view, s, icon);
  EXPECT_FLOAT_EQ(icon.rotation, 0.0f);  // not asked to turn
  s.rotateWithObject = true;
  placeIcon(view, s, icon);
  EXPECT_FLOAT_EQ(icon.rotation, 90.0f);
  view.headingDeg = 120;
  placeIcon(view, s, icon);
  EXPECT_FLOAT_EQ(icon.rotation, -30.0f);
}

class MinimapScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    minimap::install(world);
    hero.setTag("Player");
    map = &canvas.addComponent<MinimapController>();
    canvas.addComponent<Canvas>();
    map->rotateWithCamera = false;
    map->worldRadius = 50;
  }
  GameObject& mark(const char* name, Vec3 at) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<MinimapMarker>();
    return o;
  }
  void frame() { world.step(1.0f / 60.0f); }
  int shownImages() const {
    int n = 0;
    for (size_t i = 0; i < canvas.transform().childCount(); ++i)
      n += canvas.transform().child(i).gameObject().activeSelf();
    return n;
  }

  World world;
  GameObject& hero = world.createObject("Hero");
  GameObject& canvas = world.createObject("CanvasMiniMap");
  MinimapController* map = nullptr;
};

TEST_F(MinimapScene, KeepsOneIconPerActiveMarkerAndShowsThemAsImages) {
  GameObject& a = mark("A", {0, 0, 10});
  GameObject& b = mark("B", {10, 0, 0});
  GameObject& c = mark("C", {-10, 0, 0});
  hero.addComponent<MinimapMarker>();  // the hero's own marker is its centre icon, not another
  frame();
  ASSERT_EQ(map->icons().size(), 3u);
  EXPECT_EQ(map->icons()[0].object, ObjectRef(&a));
  EXPECT_EQ(shownImages(), 5);  // frame, three icons, the hero

  b.getComponent<MinimapMarker>()->setEnabled(false);
  world.destroy(c);
  frame();
  frame();
  ASSERT_EQ(map->icons().size(), 1u);
  EXPECT_EQ(map->icons()[0].object, ObjectRef(&a));
  EXPECT_EQ(shownImages(), 3);
  for (size_t i = 0; i < canvas.transform().childCount(); ++i) {
    const Image* img = canvas.transform().child(i).gameObject().getComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->raycastTarget);  // never steals touches from the controls
  }
}

TEST_F(MinimapScene, FollowsTheHeroInTheTopRightCorner) {
  mark("A", {20, 0, 0});
  frame();
  const MinimapView& v = map->frame();
  Vec2 size = canvas.getComponent<Canvas>()->size();
  EXPECT_NEAR(v.centerPx.x, size.x - map->marginPx - map->sizePx / 2, 1e-3f);
  EXPECT_NEAR(v.centerPx.y, size.y - map->marginPx - map->sizePx / 2, 1e-3f);
  float x0 = map->icons()[0].position.x;
  hero.transform().setPosition({10, 0, 0});  // the hero walks towards it
  frame();
  EXPECT_NEAR(map->icons()[0].position.x - v.centerPx.x, (x0 - v.centerPx.x) / 2, 1e-3f);
  expectNear(map->heroIcon().position, v.centerPx);
}

TEST_F(MinimapScene, TurnsWithTheCameraAndTheArrowShowsTheView) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setRotation(math::euler(20, 90, 0));  // looking along +x, pitched down
  mark("A", {20, 0, 0});
  for (bool turn : {false, true}) {
    map->rotateWithCamera = turn;
    frame();
    Vec2 offset = map->icons()[0].position - map->frame().centerPx;
    EXPECT_NEAR(map->heroIcon().rotation, turn ? 0.0f : 90.0f, 1e-3f);
    if (turn) {
      EXPECT_NEAR(offset.x, 0.0f, 1e-3f);  // straight ahead of the view: up on the map
      EXPECT_GT(offset.y, 0.0f);
    } else {
      EXPECT_GT(offset.x, 0.0f);  // north-up map: +x is to the right
      EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    }
  }
}

TEST_F(MinimapScene, AFrameOfItsOwnPlacesTheMap) {
  canvas.getComponent<Canvas>()->setEnabled(false);
  world.destroy(*canvas.getComponent<Canvas>());
  GameObject& root = world.createObject("Canvas");
  root.addComponent<Canvas>();
  canvas.transform().setParent(&root.transform());
  canvas.addComponent<UiRect>().place({0, 0}, {150, 150}, {200, 200});
  frame();
  expectNear(map->frame().centerPx, {150, 150});
  EXPECT_FLOAT_EQ(map->frame().halfSizePx, 100.0f);
}

TEST_F(MinimapScene, NothingWithoutAHeroOrWhileSwitchedOff) {
  mark("A", {0, 0, 10});
  canvas.setActive(false);
  frame();
  EXPECT_TRUE(map->icons().empty());
  canvas.setActive(true);  // play begins
  frame();
  EXPECT_EQ(map->icons().size(), 1u);
  world.destroy(hero);
  frame();
  frame();
  EXPECT_TRUE(map->icons().empty());
  EXPECT_EQ(shownImages(), 0);
}

}  // namespace
}  // namespace vorn
