/*
 * Steps a world whose one component draws a texture, a button and a label in onGui, then checks
 * where those calls end up. By default they are recorded and can be read back through lastCalls;
 * once a backend is set they go to it instead and lastCalls returns null. Input injected before a
 * frame is what the button sees during that frame's pass.
 */
#include "platform/gui/gui.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/gui/module.h"
#include "platform/input/input.h"

namespace vorn {
namespace {

// Draws what the logo overlay draws: a tinted texture, an invisible button, a label.
class Overlay : public Component {
  VORN_COMPONENT(Overlay)
 public:
  int clicks = 0;
  void onGui() override {
    Gui& gui = *world().service<Gui>();
    Vec2 s = gui.screenSize();
    gui.setColor(Color(1, 0.5f, 0.5f, 1));
    gui.drawTexture({{s.x - 200, s.y - 100}, {200, 100}}, "renderedLogo");
    Color before = gui.color();
    // Zero alpha hides the button, yet it is still recorded as a call and still takes clicks.
    gui.setColor(Color(1, 1, 1, 0));
    if (gui.button({{s.x - 200, s.y - 100}, {200, 100}}, "renderedLogo")) ++clicks;
    gui.setColor(before);
    gui.label({{10, 10}, {80, 60}}, "FPS : 60", GuiStyle{10, "", Color(0.737f, 0.737f, 0.737f, 1), TextAnchor::UpperCenter});
  }
};

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    gui::install(world);
    overlay = &world.createObject("Cam").addComponent<Overlay>();
  }
  Gui& gui() { return *world.service<Gui>(); }
  void frame() { world.step(1.0f / 60.0f); }
  World world;
  Overlay* overlay = nullptr;
};

TEST_F(GuiTest, RecorderKeepsTheLatestPassWithTheGuiColour) {
  frame();
  frame();
  const auto* calls = gui().lastCalls();
  ASSERT_NE(calls, nullptr);
  // Two frames drew three calls each, so a recorder that kept adding would hold six here.
  ASSERT_EQ(calls->size(), 3u);  // only this pass
  EXPECT_EQ((*calls)[0].kind, GuiCall::Kind::Texture);
  // The screen is 1280x720, so the corner is 1280 - 200 = 1080 and 720 - 100 = 620.
  EXPECT_EQ((*calls)[0].rect, (Rect{{1080, 620}, {200, 100}}));
  EXPECT_EQ((*calls)[0].color, Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ((*calls)[1].kind, GuiCall::Kind::Button);
  EXPECT_EQ((*calls)[1].color.a, 0.0f);
  EXPECT_EQ((*calls)[2].kind, GuiCall::Kind::Label);
  EXPECT_EQ((*calls)[2].text, "FPS : 60");
  EXPECT_EQ((*calls)[2].style.alignment, TextAnchor::UpperCenter);
  // This is the GUI colour, kept apart from the 0.737 grey in the label's own style.
  EXPECT_EQ((*calls)[2].color, Color(1, 0.5f, 0.5f, 1));  // restored before the label
}

TEST_F(GuiTest, ButtonReportsAPressAndLiftInsideItsRect) {
  Input& in = *world.service<Input>();
  // GUI rects are top-left based, like window pixels.
  in.injectPointer(0, PointerAction::Down, {1100, 650});
  frame();
  EXPECT_EQ(overlay->clicks, 0);
  // The lift is at another point of the same rect, x 1080 to 1280 and y 620 to 720, so press and
  // lift need not match.
  in.injectPointer(0, PointerAction::Up, {1200, 700});
  frame();
  EXPECT_EQ(overlay->clicks, 1);
  frame();
  EXPECT_EQ(overlay->clicks, 1);
  // Pressed outside, lifted inside: not a press of the button.
  in.injectPointer(kMouseLeft, PointerAction::Down, {10, 650});
  in.injectPointer(kMouseLeft, PointerAction::Up, {1200, 650});
  frame();
  EXPECT_EQ(overlay->clicks, 1);
}

class CountingBackend : public GuiBackend {
 public:
  int passes = 0, ended = 0, draws = 0;
  void beginPass() override { ++passes; }
  void endPass() override { ++ended; }
  void draw(const GuiCall&) override { ++draws; }
};

TEST_F(GuiTest, ABackendReceivesEveryPassAndTheRecorderReturnsWithoutOne) {
  auto backend = std::make_shared<CountingBackend>();
  gui().setBackend(backend);
  frame();
  EXPECT_EQ(backend->passes, 1);
  EXPECT_EQ(backend->ended, 1);
  EXPECT_EQ(backend->draws, 3);
  EXPECT_EQ(gui().lastCalls(), nullptr);
  // A held frame begins a pass that never reaches onGui: the backend still sees pairs.
  gui().beginPass();
  // Beginning again closes the pass left open: three begun, two ended.
  gui().beginPass();
  EXPECT_EQ(backend->passes, 3);
  EXPECT_EQ(backend->ended, 2);
  // Removing the backend ends its open pass, which evens the counts at three, and recording
  // resumes from the next frame.
  gui().setBackend(nullptr);
  EXPECT_EQ(backend->ended, 3);
  frame();
  ASSERT_NE(gui().lastCalls(), nullptr);
  EXPECT_EQ(gui().lastCalls()->size(), 3u);
}

}  // namespace
}  // namespace vorn
