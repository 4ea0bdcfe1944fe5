// "UI/Settings": the settings button, on screen in the menu and in play (Escape and Back press
// it), the settings dialog with its music, sound-effect, rumble and left-handed toggles, the
// camera's sensitivity, the way into the controls' layout mode, the way back to the main menu
// and the way back to the game; and the layout mode itself. The music source is the scene's
// (scene01.json).
#include "content/assets/icons.h"
#include "content/ui/controls_ui.h"
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/menus/comfort_panel.h"
#include "game/menus/controls_layout_editor.h"
#include "game/menus/settings_controller.h"
#include "game/shared/comfort_settings.h"
#include "game/shared/control_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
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
// and off faces) on the right; `x` is the middle of the row's column. The faces call `type`'s
// switch_on and switch_off with the toggle's name.
Faces toggleRow(World& world, GameObject& box, GameObject& dialog, const char* type, const char* toggle,
                const char* caption, const char* sprite, Vec2 at) {
  const std::string name = std::string(toggle) + " Caption";
  text(world, box, name.c_str(), kCentre, {at.x - 160, at.y}, {400, 110}, caption, 50, colour::kWhite, true)
      .alignment = TextAnchor::MiddleLeft;
  GameObject& holder = placed(world, box, toggle, kCentre, {at.x + 225, at.y}, {250, 110});
  GameObject& on =
      menuButton(world, holder, "ON", kCentre, {0, 0}, {250, 110}, "ON", 52, colour::kGreen, colour::kWhite, sprite);
  onClick(on, dialog, type, "switch_on", std::string(toggle));
  GameObject& off = menuButton(world, holder, "OFF", kCentre, {0, 0}, {250, 110}, "OFF", 52, colour::kGrey,
                               Color(1, 1, 1, 0.8f), sprite);
  onClick(off, dialog, type, "switch_off", std::string(toggle));
  // Off: the icon struck through.
  if (sprite) iconImage(world, off, icon::kSlash, kCentre, {-52, 0}, 62, Color(1, 0.85f, 0.85f));
  off.setActive(false);
  return {&on, &off};
}

// The camera's sensitivity: its name, a slider and the value beside it.
void sensitivityRow(World& world, GameObject& box, GameObject& dialog, ComfortPanel& panelSettings, Vec2 at) {
  text(world, box, "Sensitivity Caption", kCentre, {at.x - 160, at.y}, {400, 110}, "Camera speed", 50,
       colour::kWhite, true)
      .alignment = TextAnchor::MiddleLeft;
  GameObject& track = placed(world, box, "Sensitivity", kCentre, {at.x + 190, at.y}, {250, 30});
  rounded(track, Color(0.02f, 0.03f, 0.06f, 0.9f), 15);
  GameObject& fill = placed(world, track, "Fill", kBottomLeft, {0, 0}, {0, 0}, {0, 0});
  fill.getComponent<UiRect>()->stretch();
  rounded(fill, colour::kBlue, 15).raycastTarget = false;
  GameObject& handle = placed(world, track, "Handle", kCentre, {0, 0}, {64, 64});
  image(handle, colour::kWhite, "dot").raycastTarget = false;
  auto& slider = track.addComponent<Slider>();
  slider.minValue = ComfortSettings::kMinSensitivity;
  slider.maxValue = ComfortSettings::kMaxSensitivity;
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.setValue(1);
  slider.onValueChanged.addCall(&dialog, "ComfortPanel", "set_sensitivity");
  Text& value = text(world, box, "Sensitivity Value", kCentre, {at.x + 375, at.y}, {110, 110}, "1x", 44,
                     colour::kSoft, true);
  panelSettings.sensitivity = &slider;
  panelSettings.sensitivityLabel = &value;
}

GameObject& settingsDialog(World& world, GameObject& canvas) {
  GameObject& dialog = element(world, canvas, "SettingsDialog");
  dialog.getComponent<UiRect>()->stretch();
  veil(world, dialog);
  // Clear of the logo at the top of the screen.
  GameObject& box = panel(world, dialog, "Panel", kCentre, {0, -50}, {1560, 760}, colour::kPanel, 40);
  text(world, box, "Heading", kTopCentre, {0, -85}, {800, 110}, "SETTINGS", 84, colour::kGold, true);
  // Two columns of rows; the toggles are the objects named "MUSIC", "SFX", "RUMBLE" and
  // "LEFTHANDED".
  constexpr float kLeft = -390, kRight = 390;
  constexpr float kRows[] = {170, 40, -90};
  Faces music = toggleRow(world, box, dialog, "SettingsController", SettingsController::kMusic, "Music", icon::kMusic,
                          {kLeft, kRows[0]});
  Faces sfx = toggleRow(world, box, dialog, "SettingsController", SettingsController::kSfx, "Sound effects",
                        icon::kSpeaker, {kLeft, kRows[1]});
  Faces rumble =
      toggleRow(world, box, dialog, "ComfortPanel", ComfortPanel::kRumble, "Rumble", nullptr, {kLeft, kRows[2]});
  Faces left = toggleRow(world, box, dialog, "ComfortPanel", ComfortPanel::kLeftHanded, "Left-handed", nullptr,
                         {kRight, kRows[0]});
  auto& comfort = dialog.addComponent<ComfortPanel>();
  sensitivityRow(world, box, dialog, comfort, {kRight, kRows[1]});
  menuButton(world, box, "ArrangeControls", kCentre, {kRight + 30, kRows[2]}, {640, 110},
                                   "ARRANGE CONTROLS", 46, colour::kBlue, colour::kWhite, icon::kMove);
  GameObject& menu = menuButton(world, box, "MainMenu", kBottomCentre, {-210, 95}, {380, 130}, "MENU", 54,
                                colour::kRed, colour::kWhite, icon::kHome);
  onClick(menu, dialog, "SettingsController", "Main_menu");
  GameObject& resume = menuButton(world, box, "Resume", kBottomCentre, {210, 95}, {380, 130}, "RESUME", 50,
                                  colour::kGold, colour::kInk, icon::kPlay);
  onClick(resume, dialog, "SettingsController", "close_dialog");
  auto& settings = dialog.addComponent<SettingsController>();
  settings.MUSIC_ON = music.on;
  settings.MUSIC_OFF = music.off;
  settings.SFX_ON = sfx.on;
  settings.SFX_OFF = sfx.off;
  comfort.RUMBLE_ON = rumble.on;
  comfort.RUMBLE_OFF = rumble.off;
  comfort.LEFTHANDED_ON = left.on;
  comfort.LEFTHANDED_OFF = left.off;
  auto& keys = dialog.addComponent<DialogKeys>();
  keys.defaultButton = &resume;
  keys.cancelButton = &resume;
  dialog.setActive(false);
  return dialog;
}

// A control's stand-in in the layout mode: its face as in play, a ring round it, and the grip
// on its edge that resizes it (shown on the control last touched).
void standIn(World& world, GameObject& mode, const ArrangedControl& c) {
  const ControlLook& look = controlLook(c.name);
  GameObject& obj = placed(world, mode, c.name.c_str(), kBottomLeft, {0, 0}, {c.place.size, c.place.size});
  // The joystick's base is faint in play; here it shows as firmly as the buttons.
  Color face = look.colour;
  face.a = std::max(face.a, 0.55f);
  image(obj, face, "dot").raycastTarget = false;
  GameObject& ring = element(world, obj, "Ring");
  ring.getComponent<UiRect>()->stretch(-6);
  rounded(ring, colour::kWhite, 400, icon::kOutline).raycastTarget = false;
  if (*look.caption) {
    label(world, obj, look.caption, static_cast<int>(c.place.size * look.captionShare));
  } else {
    GameObject& stick = placed(world, obj, "Handle", kCentre, {0, 0}, {150, 150});
    image(stick, Color(1, 1, 1, 0.65f), "dot").raycastTarget = false;
  }
  GameObject& grip = placed(world, obj, "Grip", {0.8536f, 0.1464f}, {0, 0},
                            {ControlsLayoutEditor::kGripSize, ControlsLayoutEditor::kGripSize});
  image(grip, colour::kGold, "dot").raycastTarget = false;
  iconImage(world, grip, icon::kResize, kCentre, {0, 0}, 40, colour::kInk);
  grip.setActive(false);
}

GameObject& layoutMode(World& world, GameObject& canvas, GameObject& dialog) {
  GameObject& mode = element(world, canvas, "ControlsLayout");
  mode.getComponent<UiRect>()->stretch();
  // The mode takes every pointer itself (its stand-ins are only pictures).
  image(mode, Color(0, 0, 0, 0));
  veil(world, mode, Color(0.01f, 0.02f, 0.05f, 0.7f)).getComponent<Image>()->raycastTarget = false;
  for (const ArrangedControl& c : ControlLayout::controls()) standIn(world, mode, c);
  // Below the heads-up display, above the controls' default places.
  text(world, mode, "Title", kTopCentre, {0, -270}, {1400, 100}, "MOVE AND RESIZE CONTROLS", 64, colour::kGold, true);
  GameObject& reset = menuButton(world, mode, "Reset", kTopCentre, {-220, -390}, {360, 110}, "RESET", 50,
                                 colour::kRed, colour::kWhite, icon::kBack);
  onClick(reset, mode, "ControlsLayoutEditor", "reset_layout");
  GameObject& done = menuButton(world, mode, "Done", kTopCentre, {220, -390}, {360, 110}, "DONE", 50, colour::kGold,
                                colour::kInk, icon::kCheck);
  onClick(done, mode, "ControlsLayoutEditor", "close_layout");
  auto& editor = mode.addComponent<ControlsLayoutEditor>();
  editor.settingsDialog = &dialog;
  auto& keys = mode.addComponent<DialogKeys>();
  keys.defaultButton = &done;
  keys.cancelButton = &done;
  mode.setActive(false);
  return mode;
}

GameObject& buildSettings(World& world) {
  GameObject& canvas = world.createObject("Settings");
  canvas.addComponent<Canvas>().sortingOrder = kSettingsCanvasOrder;
  GameObject& dialog = settingsDialog(world, canvas);
  GameObject& mode = layoutMode(world, canvas, dialog);
  onClick(dialog.transform().find("Panel/ArrangeControls")->gameObject(), mode, "ControlsLayoutEditor", "open_layout");
  // Beside the money counter, top right.
  GameObject& gear = placed(world, canvas, "SettingsButton", kTopRight, {-745, -84}, {112, 112});
  rounded(gear, Color(0.05f, 0.05f, 0.08f, 0.78f), 24);
  gear.addComponent<Button>().pressedColor = Color(0.6f, 0.6f, 0.6f, 1);
  iconImage(world, gear, icon::kGear, kCentre, {0, 0}, 76);
  gear.addComponent<VirtualControl>(role::kSettings);
  onClick(gear, dialog, "SettingsController", "open_dialog");
  // The dialog and the layout mode draw over the button.
  gear.transform().setSiblingIndex(0);
  return canvas;
}
}  // namespace

void registerSettings(World& world) { world.registerTemplate(kSettingsTemplate, buildSettings); }

}  // namespace vorn::content
