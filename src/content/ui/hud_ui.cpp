/*
 * Builds the fight's status displays on a canvas that the caller passes in. Helpers lay out the
 * images and texts, then attach the game component that drives them and hand it pointers to the
 * objects it works on. The mission banner and the money amount also carry tags. addHud runs the
 * helpers in turn and at the end joins the money counter to its refusal dialog, which starts
 * hidden.
 */
#include "content/ui/hud_ui.h"

#include "content/assets/sounds.h"
#include "content/ui/ui_build.h"
#include "game/progress/mission_giver.h"
#include "game/progress/money_control.h"
#include "platform/audio/audio_source.h"
#include "platform/minimap/minimap.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
using namespace ui;

constexpr Color kGold{1.0f, 0.8f, 0.25f};

// A strip across the top that fills from the left, the mission's words over it.
void missionBanner(World& world, GameObject& canvas) {
  GameObject& banner = placed(world, canvas, "MissionBanner", kTopCentre, {0, -250}, {1100, 130});
  banner.setTag("MissionUI");
  GameObject& strip = element(world, banner, "Strip");
  strip.getComponent<UiRect>()->stretch();
  Image& fill = image(strip, Color(0.55f, 0.07f, 0.09f, 0.88f));
  // A filled image is uncovered sideways by its fill amount, so the strip can grow from one end
  // while its rectangle keeps its size.
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.raycastTarget = false;
  GameObject& edge = placed(world, strip, "Edge", {0.5f, 0}, {0, 4}, {1100, 8});
  image(edge, kGold).raycastTarget = false;
  GameObject& text = label(world, banner, "", 64);
  // Lets markup inside the mission's words style parts of them instead of showing as plain
  // characters.
  text.getComponent<Text>()->richText = true;
  auto& giver = banner.addComponent<MissionGiver>();
  giver.image = &strip;
  giver.textMesh = &text;
}

// Sits left of the minimap: the map's right edge is at -40 and it is 300 wide, so its left edge is
// at -340, and the counter's right edge at -370 leaves a gap of 30. Moving or widening the map
// means moving this too.
GameObject& moneyCounter(World& world, GameObject& canvas) {
  GameObject& panel = placed(world, canvas, "MoneyCounter", kTopRight, {-370, -40}, {300, 88}, {1, 1});
  image(panel, Color(0.05f, 0.05f, 0.08f, 0.75f)).raycastTarget = false;
  GameObject& coin = placed(world, panel, "Coin", {0, 0.5f}, {50, 0}, {68, 68});
  image(coin, Color(1, 1, 1, 1), "coin").raycastTarget = false;
  // The pivot is the left middle, so the amount starts at 100, clear of the coin, and its box ends
  // at 290 inside the 300-wide panel.
  GameObject& money = placed(world, panel, "Money", {0, 0.5f}, {100, 0}, {190, 88}, {0, 0.5f});
  // The tag goes on the amount and not on the panel, because the text, the chime and MoneyControl
  // all live on this object.
  money.setTag("MoneyUI");
  auto& t = money.addComponent<Text>();
  t.text = kStartingBalance;
  t.fontSize = 56;
  t.color = kGold;
  t.alignment = TextAnchor::MiddleLeft;
  t.fontStyle = FontStyle::Bold;
  auto& chime = money.addComponent<AudioSource>();
  chime.playOnAwake = false;
  chime.clip = soundClip(world, sound::kCoin);
  chime.volume = 0.8f;
  money.addComponent<MoneyControl>();
  // Returns the amount's object, not the panel: addHud fetches MoneyControl from it.
  return money;
}

// Shown for a second when a spend is refused.
GameObject& moneyDialog(World& world, GameObject& canvas) {
  GameObject& dialog = placed(world, canvas, "MoneyDialog", kCentre, {0, 80}, {820, 260});
  image(dialog, Color(0.08f, 0.05f, 0.06f, 0.94f));
  GameObject& coin = placed(world, dialog, "Coin", {0, 0.5f}, {110, 0}, {120, 120});
  image(coin, Color(1, 1, 1, 1), "coin").raycastTarget = false;
  GameObject& title = placed(world, dialog, "Title", kCentre, {70, 40}, {620, 100});
  label(world, title, "NOT ENOUGH MONEY", 60, Color(0.95f, 0.3f, 0.22f));
  GameObject& hint = placed(world, dialog, "Hint", kCentre, {70, -50}, {620, 70});
  label(world, hint, "Clear fight arenas to earn more", 36, kGold);
  // Hidden from the start; MoneyControl holds it by pointer, set in addHud.
  dialog.setActive(false);
  return dialog;
}

void minimap(World& world, GameObject& canvas) {
  GameObject& map = placed(world, canvas, "CanvasMiniMap", kTopRight, {-40, -40}, {300, 300}, {1, 1});
  auto& controller = map.addComponent<MinimapController>();
  controller.worldRadius = 80;
}
}  // namespace

void addHud(World& world, GameObject& canvas) {
  minimap(world, canvas);
  missionBanner(world, canvas);
  GameObject& money = moneyCounter(world, canvas);
  // The counter has to be built first, since the dialog is stored in its MoneyControl.
  money.getComponent<MoneyControl>()->m_dialog = &moneyDialog(world, canvas);
}

}  // namespace vorn::content
