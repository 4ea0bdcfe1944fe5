// "UI/Settings": the settings button, on screen in the menu and in play (Escape and Back press
// it), and the settings dialog with its music and sound-effect toggles, the way back to the main
// menu and the way back to the game. The music source is the scene's (scene01.json).
#include "content/assets/icons.h"
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/menus/settings_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/virtual_control.h"

namespace vorn::content {

namespace {
using namespace ui;

struct Faces {
  GameObject* on;
  GameObject* off;
};

// A row: the setting's name on the left, its toggle (an object named `toggle`, holding the on
// and off faces) on the right.
Faces toggleRow(World& world, GameObject& box, GameObject& dialog, const char* toggle, const char* caption,
                const char* sprite, float y) {
  const std::string name = std::string(toggle) + " Caption";
  text(world, box, name.c_str(), kCentre, {-170, y}, {420, 110}, caption, 52, colour::kWhite, true).alignment =
      TextAnchor::MiddleLeft;
  GameObject& holder = placed(world, box, toggle, kCentre, {230, y}, {250, 110});
  GameObject& on =
      menuButton(world, holder, "ON", kCentre, {0, 0}, {250, 110}, "ON", 52, colour::kGreen, colour::kWhite, sprite);
  onClick(on, dialog, "SettingsController", "switch_on", std::string(toggle));
  GameObject& off = menuButton(world, holder, "OFF", kCentre, {0, 0}, {250, 110}, "OFF", 52, colour::kGrey,
                               Color(1, 1, 1, 0.8f), sprite);
  onClick(off, dialog, "SettingsController", "switch_off", std::string(toggle));
  // Off: the icon struck through.
  iconImage(world, off, icon::kSlash, kCentre, {-52, 0}, 62, Color(1, 0.85f, 0.85f));
  off.setActive(false);
  return {&on, &off};
}

GameObject& settingsDialog(World& world, GameObject& canvas) {
  GameObject& dialog = element(world, canvas, "SettingsDialog");
  dialog.getComponent<UiRect>()->stretch();
  veil(world, dialog);
  GameObject& box = panel(world, dialog, "Panel", kCentre, {0, 0}, {920, 700}, colour::kPanel, 40);
  text(world, box, "Heading", kTopCentre, {0, -85}, {800, 110}, "SETTINGS", 84, colour::kGold, true);
  // The rows' names are labels; the toggles are the objects named "MUSIC" and "SFX".
  Faces music = toggleRow(world, box, dialog, SettingsController::kMusic, "Music", icon::kMusic, 105);
  Faces sfx = toggleRow(world, box, dialog, SettingsController::kSfx, "Sound effects", icon::kSpeaker, -30);
  GameObject& menu = menuButton(world, box, "MainMenu", kBottomCentre, {-210, 105}, {380, 130}, "MENU", 54,
                                colour::kRed, colour::kWhite, icon::kHome);
  onClick(menu, dialog, "SettingsController", "Main_menu");
  GameObject& resume = menuButton(world, box, "Resume", kBottomCentre, {210, 105}, {380, 130}, "RESUME", 50,
                                  colour::kGold, colour::kInk, icon::kPlay);
  onClick(resume, dialog, "SettingsController", "close_dialog");
  auto& settings = dialog.addComponent<SettingsController>();
  settings.MUSIC_ON = music.on;
  settings.MUSIC_OFF = music.off;
  settings.SFX_ON = sfx.on;
  settings.SFX_OFF = sfx.off;
  auto& keys = dialog.addComponent<DialogKeys>();
  keys.defaultButton = &resume;
  keys.cancelButton = &resume;
  dialog.setActive(false);
  return dialog;
}

GameObject& buildSettings(World& world) {
  GameObject& canvas = world.createObject("Settings");
  canvas.addComponent<Canvas>().sortingOrder = kSettingsCanvasOrder;
  GameObject& dialog = settingsDialog(world, canvas);
  // Beside the money counter, top right.
  GameObject& gear = placed(world, canvas, "SettingsButton", kTopRight, {-745, -84}, {112, 112});
  rounded(gear, Color(0.05f, 0.05f, 0.08f, 0.78f), 24);
  gear.addComponent<Button>().pressedColor = Color(0.6f, 0.6f, 0.6f, 1);
  iconImage(world, gear, icon::kGear, kCentre, {0, 0}, 76);
  gear.addComponent<VirtualControl>(role::kSettings);
  onClick(gear, dialog, "SettingsController", "open_dialog");
  // The dialog draws over the button.
  dialog.transform().setSiblingIndex(1);
  return canvas;
}
}  // namespace

void registerSettings(World& world) { world.registerTemplate(kSettingsTemplate, buildSettings); }

}  // namespace vorn::content
