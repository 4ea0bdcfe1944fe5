// "UI/MainMenu": the menu's object (the controller, the ad pacing and the menu's ears), its
// camera circling the city, and its canvas with the title panel, the shop panel and the reward
// dialog.
#include "content/assets/icons.h"
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/menus/ad_controller.h"
#include "game/menus/main_ui_controller.h"
#include "game/menus/orbit_view.h"
#include "game/menus/reward_ad_script.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
using namespace ui;

// The game's name with a drop shadow, and the line under it.
void logo(World& world, GameObject& titlePanel) {
  // Made before the gold logo so that it lies under it, and shifted by 8 to the right and 8 down
  // from the logo's {0, -240}. Move the two together to keep the shadow even.
  text(world, titlePanel, "LogoShadow", kTopCentre, {8, -248}, {1400, 280}, "VORN", 250, Color(0, 0, 0, 0.55f), true);
  text(world, titlePanel, "Logo", kTopCentre, {0, -240}, {1400, 280}, "VORN", 250, colour::kGold, true);
  // The escapes are the two UTF-8 bytes of a middle dot. The space after them matters: a hex
  // escape takes in as many hex digits as follow, so a B of BRAWL directly after \xB7 would become
  // part of it.
  text(world, titlePanel, "Tagline", kTopCentre, {0, -410}, {1400, 70},
       "SWING  \xC2\xB7  BRAWL  \xC2\xB7  SAVE THE CITY", 46, Color(1, 1, 1, 0.92f), true);
}

// `canvas` is the parent of what is drawn and `menu` the target of the clicks, because
// MainUIController and AdController sit on the menu's root object.
GameObject& titlePanel(World& world, GameObject& canvas, GameObject& menu) {
  GameObject& title = element(world, canvas, "Title");
  title.getComponent<UiRect>()->stretch();
  // A dark fall-off towards the bottom for the buttons to stand on.
  GameObject& shade = placed(world, title, "Shade", kBottomCentre, {0, 310}, {1920, 620});
  // Built before the buttons so that it lies under them, and kept out of raycasts as it is mere
  // decoration.
  image(shade, Color(0.01f, 0.02f, 0.05f, 0.62f), icon::kFade).raycastTarget = false;
  logo(world, title);
  GameObject& play = menuButton(world, title, "Start", kCentre, {0, -90}, {600, 170}, "PLAY", 92, colour::kGold,
                                colour::kInk, icon::kPlay);
  onClick(play, menu, "MainUIController", "Start_BTN");
  GameObject& shop = menuButton(world, title, "Shop", kCentre, {-250, -300}, {460, 136}, "SHOP", 64, colour::kBlue);
  // Two calls on one button, with the ad count added ahead of the panel switch; the shop's BACK
  // button is wired with the same pair in the same order.
  onClick(shop, menu, "AdController", "adsCounter");
  onClick(shop, menu, "MainUIController", "Shop_BTN");
  // Mirrors the shop button about the centre: the centres are 500 apart and each button is 460
  // wide, which leaves 40 between them.
  GameObject& coins = menuButton(world, title, "GetCoins", kCentre, {250, -300}, {460, 136}, "FREE COINS", 56,
                                 colour::kGreen, colour::kWhite, icon::kVideo);
  onClick(coins, menu, "MainUIController", "GetCoins_BTN");
  GameObject& share = menuButton(world, title, "Share", kBottomLeft, {190, 100}, {300, 112}, "SHARE", 48,
                                 Color(0.16f, 0.2f, 0.32f, 0.92f), colour::kWhite, icon::kShare);
  onClick(share, menu, "MainUIController", "share_btn");
  return title;
}

// The shop's frame: the items themselves are the data template "Shop/Characters", which
// "Scene 01" puts into it.
GameObject& shopPanel(World& world, GameObject& canvas, GameObject& menu) {
  // Builds the frame alone, with its veil, heading, hint and BACK button.
  GameObject& shop = element(world, canvas, "ShopUI");
  shop.getComponent<UiRect>()->stretch();
  veil(world, shop, Color(0.02f, 0.03f, 0.07f, 0.8f));
  text(world, shop, "Heading", kTopLeft, {640, -92}, {520, 130}, "SHOP", 110, colour::kGold, true);
  text(world, shop, "Hint", kBottomCentre, {0, 105}, {1400, 56}, "Tap a suit to buy it, tap one you own to wear it", 40,
       colour::kSoft);
  GameObject& back = menuButton(world, shop, "Home", kTopLeft, {190, -90}, {300, 116}, "BACK", 54, colour::kGrey,
                                colour::kWhite, icon::kBack);
  onClick(back, menu, "AdController", "adsCounter");
  onClick(back, menu, "MainUIController", "Home_BTN");
  // BACK is set as the cancel button, and no default is named, since which suit to press is the
  // player's choice.
  auto& keys = shop.addComponent<DialogKeys>();
  keys.cancelButton = &back;
  // Starts hidden; MainUIController gets the pointer in buildMainMenu.
  shop.setActive(false);
  return shop;
}

// Takes no menu object, unlike the other two panels: RewardAdScript sits on the dialog itself, so
// both buttons send their clicks there.
GameObject& rewardDialog(World& world, GameObject& canvas) {
  GameObject& dialog = element(world, canvas, "RewardsScreen");
  dialog.getComponent<UiRect>()->stretch();
  veil(world, dialog);
  GameObject& box = panel(world, dialog, "Panel", kCentre, {0, 0}, {1040, 640}, colour::kPanel, 40);
  text(world, box, "Heading", kTopCentre, {0, -90}, {900, 110}, "FREE COINS", 84, colour::kGold, true);
  iconImage(world, box, "coin", kTopCentre, {-360, -235}, 120);
  // The range is typed into the words and does not follow the amount paid out, so a change to the
  // reward must be made here as well.
  text(world, box, "Offer", kTopCentre, {70, -235}, {620, 120}, "Watch a short video and get 300 to 399 coins", 42,
       colour::kWhite);
  text(world, box, "TextBox", kCentre, {0, -60}, {900, 60}, "The video starts when it is ready", 36, colour::kSoft);
  GameObject& ok = menuButton(world, box, "OK", kBottomCentre, {-230, 110}, {400, 130}, "WATCH", 58, colour::kGreen,
                              colour::kWhite, icon::kVideo);
  onClick(ok, dialog, "RewardAdScript", "ok_btn");
  GameObject& cancel =
      menuButton(world, box, "Cancel", kBottomCentre, {230, 110}, {400, 130}, "CANCEL", 58, colour::kGrey);
  onClick(cancel, dialog, "RewardAdScript", "cancel_btn");
  dialog.addComponent<RewardAdScript>();
  // Both answers get a key role: WATCH is the default and CANCEL the way out, the same objects
  // that the clicks above are wired to.
  auto& keys = dialog.addComponent<DialogKeys>();
  keys.defaultButton = &ok;
  keys.cancelButton = &cancel;
  dialog.setActive(false);
  return dialog;
}

// The root holds the controllers, and the camera and canvas hang below it, so the whole menu is
// one object tree. The title panel is the one panel left active; the shop and the reward dialog
// come back hidden.
GameObject& buildMainMenu(World& world) {
  GameObject& menu = world.createObject("MainMenu");
  // This reference is used again after more components have been added to the same object, so it
  // relies on components staying where they are in memory.
  auto& controller = menu.addComponent<MainUIController>();
  menu.addComponent<AdController>();
  menu.addComponent<AudioListener>();
  GameObject& view = world.createObject("MenuCamera", &menu.transform());
  view.addComponent<Camera>().fieldOfView = 50;
  view.addComponent<OrbitView>();
  GameObject& canvasObj = world.createObject("MenuCanvas", &menu.transform());
  canvasObj.addComponent<Canvas>().sortingOrder = kMenuCanvasOrder;
  // The panels are built with the menu object already in place, as their clicks need it, and are
  // then handed to the controller by address.
  controller.title = &titlePanel(world, canvasObj, menu);
  controller.ShopUIcontrol = &shopPanel(world, canvasObj, menu);
  controller.RewardsScreen = &rewardDialog(world, canvasObj);
  return menu;
}
}  // namespace

void registerMainMenu(World& world) { world.registerTemplate(kMainMenuTemplate, buildMainMenu); }

}  // namespace vorn::content
