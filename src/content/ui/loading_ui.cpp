// "UI/Loading": the loading screen between the menu and play, with its progress bar. It holds
// the keys while it is up, so nothing under it is pressed.
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/progress/self_destroyer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
using namespace ui;

// The routine runs 1.1 s at 50 a second: the bar is full as the screen goes.
constexpr float kBarEnd = 55;

GameObject& progressBar(World& world, GameObject& screen) {
  GameObject& track = panel(world, screen, "Progress", kBottomCentre, {0, 230}, {1100, 44}, Color(1, 1, 1, 0.14f), 22);
  GameObject& area = element(world, track, "Fill Area");
  area.getComponent<UiRect>()->stretch(6);
  GameObject& fill = element(world, area, "Fill");
  fill.getComponent<UiRect>()->stretch();
  rounded(fill, colour::kGold, 16).raycastTarget = false;
  auto& s = track.addComponent<Slider>();
  s.interactable = false;
  s.minValue = 0;
  s.maxValue = kBarEnd;
  s.fillRect = &fill;
  s.setValue(0);
  return track;
}

GameObject& buildLoading(World& world) {
  GameObject& screen = world.createObject("Loading");
  screen.addComponent<Canvas>().sortingOrder = kLoadingCanvasOrder;
  GameObject& back = element(world, screen, "Backdrop");
  back.getComponent<UiRect>()->stretch();
  image(back, Color(0.03f, 0.04f, 0.08f, 1));
  text(world, screen, "Logo", kCentre, {0, 120}, {1400, 260}, "VORN", 220, colour::kGold, true);
  text(world, screen, "Caption", kCentre, {0, -60}, {1000, 80}, "LOADING", 56, colour::kWhite, true);
  progressBar(world, screen);
  text(world, screen, "Tip", kBottomCentre, {0, 130}, {1500, 60}, "Tip: clear fight arenas to earn coins for new suits",
       38, colour::kSoft);
  screen.addComponent<SelfDestroyer>();
  screen.addComponent<DialogKeys>();
  screen.setActive(false);
  return screen;
}
}  // namespace

void registerLoading(World& world) { world.registerTemplate(kLoadingTemplate, buildLoading); }

}  // namespace vorn::content
