// The player's comfort settings on the game's own UI: controls arranged in the layout mode come
// back after a restart on another screen in the same relative place, the left hand mirrors every
// control, and a camera drag turns as far on every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/game_world.h"
#include "content/ui/controls_ui.h"
#include "content/ui/menus_ui.h"
#include "game/hero/camera_mouse_input.h"
#include "game/menus/comfort_panel.h"
#include "game/menus/controls_layout_editor.h"
#include "game/shared/comfort_settings.h"
#include "game/shared/control_layout.h"
#include "game/shared/controls_layout.h"
#include "platform/input/input.h"
#include "platform/movement/camera_controller.h"
#include "platform/save/save_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

constexpr const char* kStage = "Comfort Stage";

// The controls, the settings with the layout mode, and a hero whose camera the field turns.
void buildStage(World& w) {
  w.instantiate(content::kCanvasTemplate);
  w.instantiate(content::kSettingsTemplate);
  GameObject& hero = w.createObject("Player");
  hero.setTag("Player");
  GameObject& rig = w.createObject("CameraRig", &hero.transform());
  rig.addComponent<CameraMouseInput>();
  rig.addComponent<CameraController>();
}

// The same without a grab button (a scene with fewer controls).
void buildStageWithoutGrab(World& w) {
  buildStage(w);
  w.findPath("Canvas/In_GameControls/FightControls/Grab")->setName("NotAControl");
}

// One run of the game on a screen of the given size, its saves in `dir`.
struct GameRun {
  GameRun(const std::filesystem::path& dir, int width, int height, SceneBuilder stage = buildStage)
      : g(true, dir, width, height) {
    g.world.registerScene(kStage, std::move(stage));
    EXPECT_TRUE(g.world.loadSceneNow(kStage));
    g.frames(2);
  }
  Input& input() { return *g.world.service<Input>(); }
  ControlsLayoutEditor& editor() { return *g.find("Settings/ControlsLayout").getComponent<ControlsLayoutEditor>(); }
  Vec2 canvasSize() { return ControlsLayout::find(g.world)->canvasSize(); }
  float scale() { return g.find("Canvas").getComponent<Canvas>()->scaleFactor(); }
  // A live control's centre as a fraction of the canvas, and its diameter in reference units.
  ControlPlace live(const std::string& name) {
    Rect r = canvasRectOf(g.find(name));
    return {(r.min + r.size * 0.5f) / canvasSize(), r.size.x};
  }
  Vec2 screenCentreOf(const std::string& path) {
    Rect r = screenRectOf(g.find(path));
    return r.min + r.size * 0.5f;
  }
  // A finger pressed at `from`, moved to `to` in steps, and lifted (screen pixels, y up).
  void drag(Vec2 from, Vec2 to, int id = 0) {
    input().injectTouch(id, PointerAction::Down, input().screenToWindow(from));
    g.frames(1);
    for (int i = 1; i <= 8; ++i) {
      input().injectTouch(id, PointerAction::Move, input().screenToWindow(from + (to - from) * (i / 8.0f)));
      g.frames(1);
    }
    input().injectTouch(id, PointerAction::Up, input().screenToWindow(to));
    g.frames(1);
  }
  testing::GameWorld g;
};

class Comfort : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vorn-comfort-test-" + std::to_string(::getpid()));
};

void expectSamePlace(const ControlPlace& a, const ControlPlace& b, const std::string& what) {
  EXPECT_NEAR(a.centre.x, b.centre.x, 2e-3f) << what;
  EXPECT_NEAR(a.centre.y, b.centre.y, 2e-3f) << what;
  EXPECT_NEAR(a.size, b.size, 0.5f) << what;
}

TEST_F(Comfort, ADraggedAndResizedLayoutComesBackOnAnotherScreenInTheSameRelativePlace) {
  ControlPlace punch, jump;
  {
    GameRun run(dir, 1280, 720);
    run.editor().open_layout();
    run.g.frames(1);
    const ControlPlace before = run.live("Punch");
    // The punch button dragged towards the middle, then made bigger by its grip.
    run.drag(run.screenCentreOf("Settings/ControlsLayout/Punch"), {640, 300});
    ASSERT_EQ(run.editor().selected, 3);
    run.g.frames(1);
    run.drag(run.screenCentreOf("Settings/ControlsLayout/Punch/Grip"),
             run.screenCentreOf("Settings/ControlsLayout/Punch/Grip") + Vec2(30, -30));
    run.editor().close_layout();
    run.g.frames(1);
    punch = run.live("Punch");
    jump = run.live("Jump");
    EXPECT_NEAR(punch.centre.x, 0.5f, 0.01f);
    EXPECT_GT(punch.size, before.size + 40);
    EXPECT_TRUE(ControlsLayout::find(run.g.world)->customLayout);
    // Its own key; the wallet's and the shop's are untouched.
    SaveStore& store = SaveStore::get(run.g.world);
    EXPECT_TRUE(store.hasKey(ControlsLayout::kLayoutKey));
    EXPECT_FALSE(store.hasKey("money"));
    EXPECT_FALSE(store.hasKey("tick"));
  }
  struct ScreenSize {
    int width, height;
  } screens[] = {{1920, 1080}, {3840, 2160}, {2048, 1536}, {2400, 1080}};
  for (const ScreenSize& s : screens) {
    GameRun run(dir, s.width, s.height);
    const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height);
    expectSamePlace(run.live("Punch"), punch, "Punch at " + at);
    expectSamePlace(run.live("Jump"), jump, "Jump at " + at);
  }
  // "Reset" brings the template's places back, and so does the next start.
  {
    GameRun run(dir, 1280, 720);
    run.editor().open_layout();
    run.g.frames(1);
    // The mode's own buttons, tapped.
    for (const char* button : {"Settings/ControlsLayout/Reset", "Settings/ControlsLayout/Done"}) {
      const Vec2 at = run.screenCentreOf(button);
      run.drag(at, at);
    }
    EXPECT_FALSE(run.g.find("Settings/ControlsLayout").activeSelf());
    EXPECT_FALSE(ControlsLayout::find(run.g.world)->customLayout);
  }
  GameRun fresh(dir, 1280, 720);
  EXPECT_FALSE(ControlsLayout::find(fresh.g.world)->customLayout);
  EXPECT_GT(fresh.live("Punch").centre.x, 0.7f);  // bottom right, where the template puts it
}

TEST_F(Comfort, TwoFingersPinchTheControlTheFirstHoldsAndLiftingKeepsIt) {
  GameRun run(dir, 1280, 720);
  run.editor().open_layout();
  run.g.frames(1);
  Input& in = run.input();
  const Vec2 jump = run.screenCentreOf("Settings/ControlsLayout/Jump");
  const float before = run.live("Jump").size;
  in.injectTouch(0, PointerAction::Down, in.screenToWindow(jump));
  run.g.frames(1);
  // The second finger lands beside it, on the open screen, and spreads away; then closes in.
  const Vec2 second = jump + Vec2(-120, 60);
  in.injectTouch(1, PointerAction::Down, in.screenToWindow(second));
  run.g.frames(1);
  struct Step {
    float spread;  // times the starting span
    bool bigger;
  } steps[] = {{1.3f, true}, {0.7f, false}};
  for (const Step& s : steps) {
    in.injectTouch(1, PointerAction::Move, in.screenToWindow(jump + (second - jump) * s.spread));
    run.g.frames(1);
    const float size = run.g.find("Settings/ControlsLayout/Jump").getComponent<UiRect>()->sizeDelta.x;
    EXPECT_EQ(size > before, s.bigger) << s.spread;
    EXPECT_NEAR(size, before * s.spread, 1.0f) << s.spread;
  }
  // While pinching the control did not wander off.
  EXPECT_NEAR(glm::length(run.screenCentreOf("Settings/ControlsLayout/Jump") - jump), 0.0f, 1.0f);
  in.injectTouch(1, PointerAction::Up, in.screenToWindow(second));
  in.injectTouch(0, PointerAction::Up, in.screenToWindow(jump));
  run.g.frames(2);
  EXPECT_NEAR(run.live("Jump").size, before * 0.7f, 1.0f);  // kept without pressing "Done"
}

TEST_F(Comfort, AControlTheSceneLacksHasNoStandInAndTheOthersArrangeAsUsual) {
  GameRun run(dir, 1280, 720, buildStageWithoutGrab);
  run.editor().open_layout();
  run.g.frames(1);
  EXPECT_FALSE(run.g.find("Settings/ControlsLayout/Grab").activeSelf());
  EXPECT_TRUE(run.g.find("Settings/ControlsLayout/Punch").activeSelf());
  // The punch button moves into the place the missing grab button would have taken.
  const Vec2 grabPlace = run.screenCentreOf("Canvas/In_GameControls/FightControls/NotAControl");
  run.drag(run.screenCentreOf("Settings/ControlsLayout/Punch"), grabPlace);
  run.editor().close_layout();
  run.g.frames(1);
  Rect punch = screenRectOf(run.g.find("Canvas/In_GameControls/FightControls/Punch"));
  EXPECT_NEAR(glm::length(punch.min + punch.size * 0.5f - grabPlace), 0.0f, 1.0f);
  EXPECT_EQ(SaveStore::get(run.g.world).loadText(ControlsLayout::kLayoutKey)->find("Grab"), std::string::npos);
}

TEST_F(Comfort, NoControlCanBeDraggedOverTheHeadsUpDisplay) {
  GameRun run(dir, 1280, 720);
  run.editor().open_layout();
  run.g.frames(1);
  for (const char* hud : ControlsLayoutEditor::kKeepClear) {
    run.drag(run.screenCentreOf("Settings/ControlsLayout/Jump"), run.screenCentreOf(hud));
    Rect jump = screenRectOf(run.g.find("Settings/ControlsLayout/Jump"));
    Rect kept = screenRectOf(run.g.find(hud));
    const Vec2 c = jump.center();
    const Vec2 nearest = glm::clamp(c, kept.min, kept.max());
    EXPECT_GE(glm::length(c - nearest), jump.size.x * 0.5f - 1.0f) << hud;
  }
}

TEST_F(Comfort, LeftHandedMirrorsEveryControlInTheDefaultAndInAnArrangedLayout) {
  GameRun run(dir, 1280, 720);
  ControlsLayout& layout = *ControlsLayout::find(run.g.world);
  const std::vector<ArrangedControl> controls = ControlLayout::controls();
  for (bool arranged : {false, true}) {
    if (arranged) {
      ControlLayout l = layout.shownLayout();
      l.moveTo(3, {0.6f, 0.45f}, layout.canvasSize());  // the punch button off its corner
      layout.keepLayout(l);
    }
    run.g.frames(1);
    std::vector<ControlPlace> right;
    for (const auto& c : controls) right.push_back(run.live(c.name));
    auto& panel = *run.g.find("Settings/SettingsDialog").getComponent<ComfortPanel>();
    panel.switch_off(ComfortPanel::kLeftHanded);  // the off face pressed: left-handed on
    run.g.frames(1);
    for (size_t i = 0; i < right.size(); ++i) {
      const std::string& name = controls[i].name;
      ControlPlace left = run.live(name);
      ControlPlace mirror = right[i];
      mirror.centre.x = 1 - mirror.centre.x;
      expectSamePlace(left, mirror, name + (arranged ? " arranged" : " by default"));
    }
    EXPECT_GT(run.live("Joystick").centre.x, 0.5f);
    EXPECT_LT(run.live("Punch").centre.x, 0.5f);
    // The camera field fills the screen in either hand.
    Rect field = canvasRectOf(run.g.find("InputField"));
    EXPECT_EQ(field.size, layout.canvasSize());
    panel.switch_on(ComfortPanel::kLeftHanded);
    run.g.frames(1);
    for (size_t i = 0; i < right.size(); ++i) expectSamePlace(run.live(controls[i].name), right[i], "back");
  }
}

TEST_F(Comfort, TheSameDragInCanvasUnitsTurnsTheCameraTheSameAngleOnEveryScreen) {
  struct Case {
    int width, height;
    float sensitivity;
  } cases[] = {{1280, 720, 1}, {3840, 2160, 1}, {2048, 1536, 1}, {1280, 720, 2}, {3840, 2160, 2}};
  float turnedAtOne = 0;
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir);
    GameRun run(dir, c.width, c.height);
    ComfortSettings::of(run.g.world).setSensitivity(c.sensitivity);
    auto& cam = *run.g.find("Player/CameraRig").getComponent<CameraController>();
    const float before = cam.yaw();
    // 400 reference units to the right, from above the middle of the screen (clear of controls).
    const Vec2 from = Vec2(c.width * 0.3f, c.height * 0.7f);
    run.drag(from, from + Vec2(400 * run.scale(), 0));
    const float turned = cam.yaw() - before;
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_GT(turned, 5.0f) << what;
    if (c.sensitivity == 1 && turnedAtOne == 0) turnedAtOne = turned;
    EXPECT_NEAR(turned, turnedAtOne * c.sensitivity, 0.02f * turnedAtOne * c.sensitivity) << what;
  }
}

}  // namespace
}  // namespace vorn
