// The corner logo and the statistics block: where they sit, what the block says, the mark
// that replaces the logo, and the counts it shows.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "content/game_world.h"
#include "game/overlay/logo.h"
#include "platform/core/field_json.h"
#include "platform/core/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_counts.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

using nlohmann::json;

// Fixture with a 1920 by 1080 screen and one object that carries both the camera and the Logo. The
// logo is 200 by 100 and the mark 16 by 16, so the size of a drawn rectangle tells which texture
// it was laid out for. The textures are registered before their names are written into the fields.
// The statistics block is off until a test turns it on.
class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::of(g.world).width = 1920;
    Screen::of(g.world).height = 1080;
    g.world.addAsset<Texture>("logo", Texture::solid(200, 100, 0xffffffffu));
    g.world.addAsset<Texture>("mark", Texture::solid(16, 16, 0xffffffffu));
    GameObject& cam = g.world.createObject("Main Camera");
    camera = &cam.addComponent<Camera>();
    logo = &cam.addComponent<Logo>();
    set("logoTexture", "logo");
    set("logoDot", "mark");
  }
  // Writes one field by its name, through JSON. A failed ASSERT returns from this helper only: the
  // test is marked failed but runs on with the old value.
  void set(const char* field, json value) {
    auto errors = writeFields(*logo, json{{field, value}}, nullptr);
    ASSERT_TRUE(errors.empty()) << errors.front().message;
  }
  // The result is dereferenced directly, so the name has to be one of the component's fields.
  json get(const char* field) { return *readField(*logo, field); }
  const std::vector<GuiCall>& calls() { return *g.world.service<Gui>()->lastCalls(); }
  // Copies the calls of one kind out of the latest pass, in drawing order, so a result can be kept
  // while later frames run.
  std::vector<GuiCall> callsOf(GuiCall::Kind kind) {
    std::vector<GuiCall> out;
    for (const GuiCall& c : calls())
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  // Same order as the texRect field holds: left, top, width, height.
  static json rect(const Rect& r) { return json{r.min.x, r.min.y, r.size.x, r.size.y}; }
  // Press and release each get a frame of their own, since the swap happens on release. It returns
  // right after the frame of the swap, whose rectangle still has the previous texture's size;
  // tests that need the new size run one more frame.
  void tapH() {
    g.world.service<Input>()->injectKey("H", true);
    g.frames(1);
    g.world.service<Input>()->injectKey("H", false);
    g.frames(1);  // released in this frame
  }

  // The world owns the camera and the logo; the two pointers below only borrow them and are valid
  // as long as their object lives.
  testing::GameWorld g{false};
  Camera* camera = nullptr;
  Logo* logo = nullptr;
};

// Pixel offsets and percentages of the screen add up and push the logo inwards from its edges.
// TopLeft with 10 percent starts at 192 of 1920; BottomLeft with 8 pixels and 10 percent has its
// top at 1080 - 8 - 108 - 100 = 864.
TEST_F(Overlay, LogoSitsInItsCornerOfTheCamerasPicture) {
  struct Case {
    const char* placement;
    Vec2 pixelOffset, percentOffset;
    Rect expected;
  } cases[] = {
      {"BottomRight", {0, 0}, {0, 0}, {{1720, 980}, {200, 100}}},
      {"Center", {0, 0}, {0, 0}, {{860, 490}, {200, 100}}},
      {"TopCenter", {0, 0}, {0, 0}, {{860, 0}, {200, 100}}},
      {"TopLeft", {0, 0}, {10, 0}, {{192, 0}, {200, 100}}},
      {"BottomLeft", {5, 8}, {0, 10}, {{5, 1080 - 8 - 108 - 100}, {200, 100}}},
      {"TopRight", {20, 0}, {0, 0}, {{1700, 0}, {200, 100}}},
  };
  // Every case writes the placement and both offsets, so nothing carries over from the case
  // before.
  for (const Case& c : cases) {
    set("placement", c.placement);
    set("logoPixelOffset", {c.pixelOffset.x, c.pixelOffset.y});
    set("logoPercentOffset", {c.percentOffset.x, c.percentOffset.y});
    g.frames(1);
    auto drawn = callsOf(GuiCall::Kind::Texture);
    ASSERT_EQ(drawn.size(), 1u) << c.placement;
    EXPECT_EQ(drawn[0].rect, c.expected) << c.placement;
    EXPECT_EQ(drawn[0].texture, "logo");
    EXPECT_EQ(get("texRect"), rect(c.expected)) << c.placement;
  }
}

// One hundredth of the screen is 19.2 across and 10.8 down, so a block 60 high at the bottom has
// its top at 1080 - 10.8 - 60 = 1009.2.
TEST_F(Overlay, StatisticsBlockSitsOneHundredthInAndCenterKeepsItsLastPlace) {
  set("stiatistiCounter", true);
  g.frames(1);
  auto labels = callsOf(GuiCall::Kind::Label);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NEAR(labels[0].rect.min.x, 19.2f, 1e-3f);
  EXPECT_NEAR(labels[0].rect.min.y, 1009.2f, 1e-3f);
  EXPECT_EQ(labels[0].rect.size, Vec2(80, 60));
  EXPECT_EQ(labels[0].style.alignment, TextAnchor::UpperCenter);
  EXPECT_EQ(labels[0].style.fontSize, 10);
  set("placementFPS", "TopRight");
  g.frames(1);
  EXPECT_NEAR(callsOf(GuiCall::Kind::Label)[0].rect.min.x, 1920 - 19.2f - 80, 1e-3f);
  set("placementFPS", "Center");
  set("statisticsWidth", 120);
  g.frames(1);
  Rect kept = callsOf(GuiCall::Kind::Label)[0].rect;
  // The left edge stays at 1820.8, worked out for the old width of 80; a width of 120 does not
  // move it.
  EXPECT_NEAR(kept.min.x, 1920 - 19.2f - 80, 1e-3f) << "Center leaves the block where it was";
  EXPECT_EQ(kept.size, Vec2(120, 60)) << "but takes the new size";
  set("stiatistiCounter", false);
  g.frames(1);
  EXPECT_TRUE(callsOf(GuiCall::Kind::Label).empty());
  EXPECT_NE(get("display").get<std::string>(), "") << "the text is kept, shown or not";
}

TEST_F(Overlay, StatisticsTextFollowsTheUnscaledFrameTime) {
  set("stiatistiCounter", true);
  g.world.setTimeScale(0.25f);  // unscaled: the time scale does not slow the rate shown
  g.frames(1, 1.0f / 60.0f);
  // All zero because the fixture creates no mesh. The text is compared exactly, spaces included.
  const std::string counts = " Faces Tris: 0 \n Vertex : 0 \n Aprox Polys : 0";
  EXPECT_EQ(get("display"), "FPS : 60 ( 16.67ms ) \n" + counts);
  EXPECT_EQ(callsOf(GuiCall::Kind::Label)[0].text, get("display"));
  // A single step of four seconds: 1 / 4 = 0.25 frames a second, which leaves the number blank
  // rather than showing 0. Milliseconds always keep two decimals but drop a leading zero, hence
  // .00 below.
  g.world.step(4.0f);
  EXPECT_EQ(get("display"), "FPS :  ( 4000.00ms ) \n" + counts) << "0.25 frames a second rounds to nothing";
  g.world.step(0.0f);
  EXPECT_EQ(get("display"), "FPS :  ( .00ms ) \n" + counts) << "a frame of no time shows no rate";
}

// The tap made while toggleLogo is off must leave no trace: after permission is given, the first
// release has to lead from logo to mark, not back.
TEST_F(Overlay, TheKeySwapsLogoAndMarkWhenAllowed) {
  g.frames(1);
  tapH();
  EXPECT_EQ(callsOf(GuiCall::Kind::Texture)[0].texture, "logo") << "toggleLogo is off";
  set("toggleLogo", true);
  g.world.service<Input>()->injectKey("H", true);
  g.frames(1);
  EXPECT_EQ(get("toggleLogoHbool"), false) << "on release, not on press";
  g.world.service<Input>()->injectKey("H", false);
  g.frames(1);
  EXPECT_EQ(get("toggleLogoHbool"), true);
  // The pass of the swap still uses the logo's size; the next one the mark's.
  auto swapPass = callsOf(GuiCall::Kind::Texture);
  EXPECT_EQ(swapPass[0].texture, "mark");
  EXPECT_EQ(swapPass[0].rect.size, Vec2(200, 100));
  g.frames(1);
  EXPECT_EQ(callsOf(GuiCall::Kind::Texture)[0].rect.size, Vec2(16, 16));
  tapH();
  EXPECT_EQ(callsOf(GuiCall::Kind::Texture)[0].texture, "logo");
}

// With the camera disabled the mark is shown without any key press.
TEST_F(Overlay, ADisabledCameraShowsTheMarkFromTheFirstPass) {
  camera->setEnabled(false);
  set("toggleLogo", true);
  g.frames(1);
  auto first = callsOf(GuiCall::Kind::Texture);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].texture, "mark");
  // Three taps, an odd number: if the key alone decided, they would end on the other texture.
  tapH();
  tapH();
  tapH();
  EXPECT_EQ(callsOf(GuiCall::Kind::Texture)[0].texture, "mark") << "whatever the key does";
  // With no mark at all, the logo part stops for good once the mark is swapped in.
  set("logoDot", "");
  g.frames(1);
  g.frames(1);
  EXPECT_TRUE(callsOf(GuiCall::Kind::Texture).empty());
  // Enabling the camera again does not bring the logo back; the stop is permanent.
  camera->setEnabled(true);
  g.frames(2);
  EXPECT_TRUE(callsOf(GuiCall::Kind::Texture).empty());
}

// activeAtStart is written after a frame has already run and still takes effect in the next one,
// so it is not read only at start.
TEST_F(Overlay, LinkedLogoIsDrawnWithAnInvisibleButtonOverItOnlyWhenActiveAtStart) {
  set("linkLogo", true);
  set("color", {1, 0.5, 0.5, 1});
  g.frames(1);
  EXPECT_TRUE(callsOf(GuiCall::Kind::Texture).empty());
  EXPECT_TRUE(callsOf(GuiCall::Kind::Button).empty());
  set("activeAtStart", true);
  g.frames(1);
  // The exact count also proves that no label is drawn. The texture comes first and the button
  // second, over the same rectangle.
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[0].kind, GuiCall::Kind::Texture);
  EXPECT_EQ(calls()[0].color, Color(1, 0.5f, 0.5f, 1)) << "tinted by the logo's colour";
  EXPECT_EQ(calls()[1].kind, GuiCall::Kind::Button);
  EXPECT_EQ(calls()[1].color.a, 0) << "the button is invisible";
  EXPECT_EQ(calls()[1].rect, calls()[0].rect);
}

// Four meshes, of which two count: the camera stands at the origin looking along positive z, so
// the box at z = -10 is out of view, and the box with alpha 0 is left out although it is in view.
TEST_F(Overlay, CountsAreWhatTheRendererWouldDrawAndTheDumpSaysSo) {
  auto mesh = [&](MeshKind kind, Vec3 p, Color c = {1, 1, 1, 1}) {
    GameObject& o = g.world.createObject("Thing");
    o.transform().setPosition(p);
    o.addComponent<MeshRenderer>(kind, c);
  };
  mesh(MeshKind::Box, {0, 0, 10});
  mesh(MeshKind::Sphere, {2, 0, 12});
  mesh(MeshKind::Box, {0, 0, -10});          // behind the camera
  mesh(MeshKind::Box, {1, 0, 9}, {1, 1, 1, 0});  // draws nothing
  set("stiatistiCounter", true);
  g.frames(2);  // the counts are the latest frame's
  // Expected totals are taken from the built-in meshes themselves, so a change to their geometry
  // does not break the test.
  const MeshData &box = builtinMesh(MeshKind::Box), &sphere = builtinMesh(MeshKind::Sphere);
  EXPECT_EQ(get("totalPoly"), box.triangleCount() + sphere.triangleCount());
  EXPECT_EQ(get("totalVertex"), box.vertexCount() + sphere.vertexCount());
  // Each mesh's vertices are divided by three before the sum, and whole-number division drops the
  // rest each time: 10 and 11 vertices would give 3 + 3 = 6, not 21 / 3 = 7.
  EXPECT_EQ(get("totalRealPoly"), box.vertexCount() / 3 + sphere.vertexCount() / 3);
  EXPECT_EQ(FrameDrawCounts::of(g.world).source(), FrameDrawCounts::Source::Visibility);
  json section;
  FrameDrawCounts::of(g.world).dump(section);
  EXPECT_EQ(section["source"], "visibility");
  EXPECT_NE(section["note"].get<std::string>().find("headless"), std::string::npos);
  // Unlike the counts, this list also holds objects that draw nothing.
  EXPECT_EQ(get("allObjects").size(), g.world.objectCount());

}

// The list of every object follows each change of the hierarchy, in the order a walk of it
// gives (it is made again only when the hierarchy changed).
TEST_F(Overlay, ItsListOfEveryObjectFollowsEachChangeOfTheHierarchy) {
  GameObject& a = g.world.createObject("A");
  GameObject& b = g.world.createObject("B");
  g.world.createObject("C", &a.transform());
  // The steps build on each other, so their order matters: D goes under B, B then moves under A
  // beside C, and moving B to index 0 changes only the order of the paths. Destroying B at the end
  // takes D with it.
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"nothing changed", [] {}},
      {"an object added", [&] { g.world.createObject("D", &b.transform()); }},
      {"one re-parented", [&] { b.transform().setParent(&a.transform()); }},
      {"one moved among its siblings", [&] { b.transform().setSiblingIndex(0); }},
      {"one moved and deactivated, not re-ordered", [&] {
         a.transform().setPosition(Vec3(3, 0, 0));
         b.setActive(false);
       }},
      {"one destroyed with its children", [&] { g.world.destroy(b); }},
  };
  for (const Step& s : steps) {
    s.change();
    g.frames(2);  // a destroyed object goes at the end of the first
    // The expected list is walked afresh after each step. JSON arrays compare element by element,
    // so a wrong order fails as well as a missing or stale path.
    json walk = json::array();
    g.world.visit([&](GameObject& o) {
      walk.push_back(o.path());
      return true;
    });
    EXPECT_EQ(get("allObjects"), walk) << s.what;
  }
}

// Uses no fixture, because its Logo would be the one asking for counts. The box stands in full
// view at z = 5, so zero counts mean that counting was skipped, not that nothing was visible.
TEST(OverlayCounts, NobodyWatchingNothingIsCounted) {
  testing::GameWorld g{false};
  g.world.createObject("Camera").addComponent<Camera>();
  g.world.createObject("Thing").addComponent<MeshRenderer>(MeshKind::Box).transform().setPosition(Vec3(0, 0, 5));
  g.frames(2);
  EXPECT_EQ(FrameDrawCounts::of(g.world).source(), FrameDrawCounts::Source::None);
  EXPECT_EQ(FrameDrawCounts::of(g.world).counts(), DrawCounts{});
}

}  // namespace
}  // namespace vorn
