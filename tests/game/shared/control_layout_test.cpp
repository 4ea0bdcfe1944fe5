// Arranging the controls: kept on screen, never over a control that shows at the same time,
// and the saved text read back safely whatever is in it.
#include <gtest/gtest.h>

#include "game/shared/control_layout.h"

namespace vorn {
namespace {

constexpr Vec2 kCanvas{1920, 1080};

// Two controls alone on the canvas: the joystick (always shown) at the left and `other`.
ControlLayout pair(const char* other, Vec2 otherCentre, float otherSize = 200) {
  ControlLayout l;
  l.items = {{"Joystick", ControlShows::Always, {{0.25f, 0.5f}, 300}}, {other, ControlShows::Always, {otherCentre, otherSize}}};
  if (std::string(other) == "Swing") l.items[1].shows = ControlShows::InAir;
  if (std::string(other) == "Punch") l.items[1].shows = ControlShows::OnGround;
  return l;
}

Vec2 units(const ControlLayout& l, size_t i) { return l.items[i].place.centre * kCanvas; }

TEST(ControlLayout, MovesStayOnScreenAndClearOfOtherControls) {
  struct Case {
    const char* what;
    Vec2 goal;      // for the second control, a fraction of the canvas
    Vec2 expected;  // where it ends, reference units
  } cases[] = {
      {"free move", {0.75f, 0.5f}, {1440, 540}},
      {"past the right edge", {1.3f, 0.5f}, {1920 - 100 - ControlLayout::kMargin, 540}},
      {"below the bottom", {0.75f, -0.2f}, {1440, 100 + ControlLayout::kMargin}},
      // Straight onto the joystick: it slides along it, keeping its height.
      {"onto the joystick", {0.25f, 0.5f}, {1440, 540}},
      {"above the joystick, clear of it", {0.3f, 0.9f}, {576, 972}},
      {"onto it at a slant: only the part that fits", {0.3f, 0.55f}, {1440, 594}},
  };
  for (const Case& c : cases) {
    ControlLayout l = pair("Jump", {0.75f, 0.5f});
    l.moveTo(1, c.goal, kCanvas);
    EXPECT_NEAR(units(l, 1).x, c.expected.x, 0.5f) << c.what;
    EXPECT_NEAR(units(l, 1).y, c.expected.y, 0.5f) << c.what;
    EXPECT_TRUE(l.fits(1, l.items[1].place, kCanvas)) << c.what;
  }
}

TEST(ControlLayout, ControlsNeverShownTogetherMayShareAPlace) {
  // The swing button shows in the air, the punch button on the ground: one may sit on the other.
  ControlLayout l;
  l.items = {{"Punch", ControlShows::OnGround, {{0.8f, 0.2f}, 220}}, {"Swing", ControlShows::InAir, {{0.5f, 0.5f}, 230}}};
  EXPECT_TRUE(l.moveTo(1, {0.8f, 0.2f}, kCanvas));
  EXPECT_NEAR(l.items[1].place.centre.x, 0.8f, 1e-5f);
  // Two always-shown controls may not.
  ControlLayout j = pair("Jump", {0.75f, 0.5f});
  j.moveTo(1, {0.25f, 0.5f}, kCanvas);
  EXPECT_FALSE(j.fits(1, {{0.25f, 0.5f}, 200}, kCanvas));
}

TEST(ControlLayout, ResizesAreClampedRefusedOverANeighbourAndPushedInAtAnEdge) {
  struct Case {
    const char* what;
    Vec2 centre;
    float size;
    bool accepted;
    float expectedSize;
  } cases[] = {
      {"bigger in open space", {0.75f, 0.5f}, 320, true, 320},
      {"past the largest", {0.75f, 0.5f}, 5000, true, ControlLayout::kMaxSize},
      {"below the smallest", {0.75f, 0.5f}, 1, true, ControlLayout::kMinSize},
      {"into the joystick", {0.4f, 0.5f}, 400, false, 200},
      {"at the right edge", {0.94f, 0.5f}, 400, true, 400},
  };
  for (const Case& c : cases) {
    ControlLayout l = pair("Jump", c.centre);
    EXPECT_EQ(l.resize(1, c.size, kCanvas), c.accepted) << c.what;
    EXPECT_FLOAT_EQ(l.items[1].place.size, c.expectedSize) << c.what;
    EXPECT_TRUE(l.fits(1, l.items[1].place, kCanvas)) << c.what;
  }
}

TEST(ControlLayout, ThePartsKeptClearStopAControlThatOneOverThemMayLeave) {
  // A bar across the top right of the screen (a heads-up display).
  const Rect bar{{0.6f, 0.8f}, {0.4f, 0.2f}};
  struct Case {
    const char* what;
    Vec2 start, goal;
    Vec2 expected;  // reference units
    float slack;    // a step of the drag may stop it this far short
  } cases[] = {
      {"up into it", {0.75f, 0.5f}, {0.75f, 0.9f}, {1440, 864 - 100}, 22},
      {"along under it", {0.75f, 0.5f}, {0.5f, 0.6f}, {960, 648}, 0},
      {"out from under it, a little at a time", {0.75f, 0.85f}, {0.75f, 0.84f}, {1440, 907.2f}, 0},
  };
  for (const Case& c : cases) {
    ControlLayout l = pair("Jump", c.start);
    l.keepClear = {bar};
    // Step by step, as a finger drags.
    for (int s = 1; s <= 20; ++s) l.moveTo(1, c.start + (c.goal - c.start) * (s / 20.0f), kCanvas);
    EXPECT_NEAR(units(l, 1).x, c.expected.x, 0.5f) << c.what;
    EXPECT_LE(units(l, 1).y, c.expected.y + 0.5f) << c.what;
    EXPECT_GE(units(l, 1).y, c.expected.y - c.slack - 0.5f) << c.what;
  }
}

TEST(ControlLayout, NonFiniteRequestsChangeNothing) {
  ControlLayout l = pair("Jump", {0.75f, 0.5f});
  const ControlPlace before = l.items[1].place;
  EXPECT_FALSE(l.moveTo(1, {NAN, 0.5f}, kCanvas));
  EXPECT_FALSE(l.resize(1, INFINITY, kCanvas));
  EXPECT_FALSE(l.moveTo(7, {0.5f, 0.5f}, kCanvas));  // no such control
  EXPECT_EQ(l.items[1].place.centre, before.centre);
  EXPECT_EQ(l.items[1].place.size, before.size);
}

TEST(ControlLayout, SavedTextReadsBackAndBadLinesLeaveTheirControlAlone) {
  ControlLayout saved;
  saved.items[1].place = {{0.123f, 0.456f}, 250};
  ControlLayout back;
  back.readText(saved.toText());
  EXPECT_EQ(back.items[1].place.centre, saved.items[1].place.centre);
  EXPECT_EQ(back.items[1].place.size, saved.items[1].place.size);

  struct Case {
    const char* line;
    bool read;
    ControlPlace expected;
  } cases[] = {
      {"Jump 0.2 0.3 150", true, {{0.2f, 0.3f}, 150}},
      {"Jump 1.5 -2 150", true, {{1, 0}, 150}},  // on the canvas
      {"Jump 0.2 0.3 9999", true, {{0.2f, 0.3f}, ControlLayout::kMaxSize}},
      {"Jump 0.2 0.3", false, {}},
      {"Jump 0.2 0.3 150 7", false, {}},
      {"Jump nan 0.3 150", false, {}},
      {"Jump 0.2 inf 150", false, {}},
      {"Jump 0,2 0.3 150", false, {}},
      {"money 0.2 0.3 150", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    ControlLayout l;
    const ControlPlace before = l.find("Jump")->place;
    l.readText(std::string("Kick 0.4 0.6 180\n") + c.line + "\nClap 0.1 0.9 120");
    const ControlPlace got = l.find("Jump")->place;
    const ControlPlace want = c.read ? c.expected : before;
    EXPECT_EQ(got.centre, want.centre) << c.line;
    EXPECT_FLOAT_EQ(got.size, want.size) << c.line;
    // The good lines round it are read either way.
    EXPECT_FLOAT_EQ(l.find("Kick")->place.size, 180) << c.line;
    EXPECT_FLOAT_EQ(l.find("Clap")->place.size, 120) << c.line;
  }
}

TEST(ControlLayout, AMirrorSwapsLeftAndRightOnly) {
  ControlLayout l;
  l.items[0].place = {{0.1f, 0.2f}, 300};
  ControlLayout m = l.mirrored();
  EXPECT_FLOAT_EQ(m.items[0].place.centre.x, 0.9f);
  EXPECT_FLOAT_EQ(m.items[0].place.centre.y, 0.2f);
  EXPECT_FLOAT_EQ(m.items[0].place.size, 300);
  EXPECT_FLOAT_EQ(m.mirrored().items[0].place.centre.x, 0.1f);
}

}  // namespace
}  // namespace vorn
