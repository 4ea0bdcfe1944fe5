#include "content/ui/controls_ui.h"

#include "content/ui/hud_ui.h"
#include "content/ui/ui_build.h"

#include "game/combat/fight_controls_handler.h"
#include "game/shared/button_manager.h"
#include "game/shared/controls_layout.h"
#include "game/shared/fight_button.h"
#include "game/hero/fixed_touch_field.h"
#include "game/shared/my_button.h"
#include "platform/core/core.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/virtual_control.h"
#include "game/progress/dead_controller.h"
#include "game/combat/grab_slam.h"
#include "game/traversal/swing_button_control.h"
#include "platform/ui/key_button.h"

namespace vorn::content {

namespace {
using namespace ui;

constexpr ControlLook kLooks[] = {
    {"Joystick", "", Color(1, 1, 1, 0.22f)},
    {"Jump", "JUMP", Color(0.2f, 0.55f, 0.95f, 0.8f)},
    {"Swing", "SWING", Color(0.95f, 0.95f, 1.0f, 0.8f)},
    {"Punch", "PUNCH", Color(0.9f, 0.2f, 0.15f, 0.85f)},
    {"Kick", "KICK", Color(0.95f, 0.55f, 0.1f, 0.85f)},
    {"Clap", "CLAP", Color(0.55f, 0.35f, 0.95f, 0.85f)},
    {"PlusAdder", "+", Color(0.3f, 0.85f, 0.35f), 0.74f},
    {"Grab", "GRAB", Color(0.2f, 0.75f, 0.55f, 0.85f)},
};

// A round on-screen button with its caption and the role the desktop mapping presses it by
// (none for a button that stands for one of the game's own keys).
GameObject& roundButton(World& world, GameObject& parent, const char* name, Vec2 pos, float size, const char* role) {
  const ControlLook& look = controlLook(name);
  GameObject& obj = placed(world, parent, name, kBottomRight, pos, {size, size});
  image(obj, look.colour, "dot");
  label(world, obj, look.caption, static_cast<int>(size * look.captionShare));
  if (*role) obj.addComponent<VirtualControl>(role);
  return obj;
}

GameObject& fightButton(World& world, GameObject& parent, const char* name, Vec2 pos, float size, const char* role) {
  GameObject& obj = roundButton(world, parent, name, pos, size, role);
  obj.addComponent<Button>().onClick.addCall(&obj, "FightButton", "Fightbtn");
  obj.addComponent<FightButton>();
  return obj;
}

// What a bar shows, at its left end: an icon standing over the end and a caption inside.
struct BarLabel {
  const char* icon;
  Color iconColor;
  const char* caption;
};

void labelBar(World& world, GameObject& bar, Vec2 size, const BarLabel& l) {
  const float iconSize = size.y * 1.5f;
  GameObject& icon = placed(world, bar, "Icon", {0, 0.5f}, {0, 0}, {iconSize, iconSize});
  image(icon, l.iconColor, l.icon).raycastTarget = false;
  const int fontSize = static_cast<int>(size.y * 0.55f);
  // A dark copy a little below and right makes the caption read over the fill and the empty bar.
  for (bool shadow : {true, false}) {
    GameObject& obj = placed(world, bar, shadow ? "CaptionShadow" : "Caption", {0, 0.5f},
                             {iconSize * 0.6f + (shadow ? 2.0f : 0.0f), shadow ? -2.0f : 0.0f},
                             {size.x - iconSize, size.y}, {0, 0.5f});
    auto& t = obj.addComponent<Text>();
    t.text = l.caption;
    t.fontSize = fontSize;
    t.color = shadow ? Color(0, 0, 0, 0.7f) : Color(1, 1, 1, 1);
    t.alignment = TextAnchor::MiddleLeft;
    t.fontStyle = FontStyle::Bold;
  }
}

// A display bar: background, fill and its label; not draggable.
GameObject& bar(World& world, GameObject& parent, const char* name, Vec2 pos, Vec2 size, Color fillColor,
                float value, const BarLabel& l) {
  GameObject& obj = placed(world, parent, name, kTopLeft, pos, size, {0, 1});
  image(obj, Color(0.05f, 0.05f, 0.08f, 0.75f)).raycastTarget = false;
  GameObject& area = element(world, obj, "Fill Area");
  area.getComponent<UiRect>()->stretch(5);
  GameObject& fill = element(world, area, "Fill");
  fill.getComponent<UiRect>()->stretch();
  image(fill, fillColor).raycastTarget = false;
  auto& s = obj.addComponent<Slider>();
  s.interactable = false;
  s.fillRect = &fill;
  s.setValue(value);
  labelBar(world, obj, size, l);
  return obj;
}

GameObject& joystick(World& world, GameObject& parent) {
  GameObject& obj = placed(world, parent, "Joystick", kBottomLeft, {270, 270}, {340, 340});
  image(obj, controlLook("Joystick").colour, "dot");
  GameObject& handle = placed(world, obj, "Handle", kCentre, {0, 0}, {150, 150});
  image(handle, Color(1, 1, 1, 0.65f), "dot").raycastTarget = false;
  auto& stick = obj.addComponent<FixedJoystick>();
  stick.handle = &handle;
  stick.deadZone = 0.08f;
  obj.addComponent<VirtualControl>(role::kJoystick);
  return obj;
}

// The dead dialog: a dim veil over the frozen street with the box and its restart button.
GameObject& deadDialog(World& world, GameObject& canvas) {
  GameObject& dialog = element(world, canvas, "Deaddialog");
  dialog.getComponent<UiRect>()->stretch();
  image(dialog, Color(0.25f, 0.02f, 0.03f, 0.55f));
  GameObject& panel = placed(world, dialog, "Panel", kCentre, {0, 0}, {780, 440});
  image(panel, Color(0.08f, 0.05f, 0.06f, 0.94f));
  GameObject& title = placed(world, panel, "Title", {0.5f, 1}, {0, -120}, {700, 140});
  label(world, title, "YOU DIED", 96, Color(0.95f, 0.25f, 0.2f));
  // The default button: a light ring round it says Enter, Space and Escape answer it too.
  GameObject& ring = placed(world, panel, "DefaultRing", {0.5f, 0}, {0, 110}, {376, 136});
  image(ring, Color(1, 0.92f, 0.7f, 0.9f)).raycastTarget = false;
  GameObject& restart = placed(world, panel, "Restart", {0.5f, 0}, {0, 110}, {360, 120});
  image(restart, Color(0.9f, 0.6f, 0.12f));
  label(world, restart, "RESTART", 48, Color(0.1f, 0.05f, 0.02f));
  restart.addComponent<Button>().onClick.addCall(&restart, "DeadController", "On_Restart");
  restart.addComponent<DeadController>();
  auto& keys = dialog.addComponent<DialogKeys>();
  keys.defaultButton = &restart;
  keys.cancelButton = &restart;  // its one answer: Escape restarts too
  dialog.setActive(false);
  return dialog;
}

GameObject& buildCanvas(World& world) {
  GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& controls = element(world, canvas, "In_GameControls");
  controls.getComponent<UiRect>()->stretch();
  auto& bm = controls.addComponent<ButtonManager>();

  // The camera field lies under every other control, over the whole screen.
  GameObject& field = element(world, controls, "InputField");
  field.getComponent<UiRect>()->stretch();
  image(field, Color(0, 0, 0, 0));
  field.addComponent<FixedTouchField>();
  field.addComponent<VirtualControl>(role::kCamera);
  bm.InputField = &field;

  bm.Joystick = &joystick(world, controls);
  GameObject& jump = roundButton(world, controls, "Jump", {-170, 170}, 200, role::kJump);
  jump.addComponent<MyButton>();
  bm.Jump = &jump;

  GameObject& fight = element(world, controls, "FightControls");
  fight.getComponent<UiRect>()->stretch();
  fight.addComponent<FightControlsHandler>();
  bm.Punch = &fightButton(world, fight, "Punch", {-430, 150}, 220, role::kPunch);
  bm.Kick = &fightButton(world, fight, "Kick", {-190, 430}, 190, role::kKick);

  // In the air the fight buttons hide and the swing button takes the punch's place.
  GameObject& swing = roundButton(world, controls, "Swing", {-430, 150}, 230, role::kSwing);
  swing.addComponent<MyButton>();
  swing.setActive(false);
  controls.addComponent<SwingButtonControl>().swingBtn = &swing;
  // The grab is the game's key C; on a phone this button presses it. It stands with the fight
  // buttons, so it shows only on the ground, where a grab can start.
  GameObject& grab = roundButton(world, fight, "Grab", {-660, 150}, 170, "");
  grab.addComponent<KeyButton>(GrabSlam::kGrabKey);

  GameObject& clap = roundButton(world, controls, "Clap", {-450, 420}, 180, role::kClap);
  clap.addComponent<Button>();
  clap.addComponent<MyButton>();
  bm.Clap = &clap;

  bm.PowerBar = &bar(world, controls, "PowerBar", {40, -112}, {440, 34}, Color(0.35f, 0.7f, 1.0f), 1,
                     {"bolt", Color(1.0f, 0.85f, 0.25f), "POWER"});
  GameObject& plus = placed(world, controls, "PlusAdder", kTopLeft, {530, -129}, {76, 76});
  image(plus, controlLook("PlusAdder").colour, "dot");
  label(world, plus, controlLook("PlusAdder").caption, static_cast<int>(76 * controlLook("PlusAdder").captionShare));
  plus.addComponent<Button>().onClick.addCall(&controls, "ButtonManager", "addPower2");
  plus.setActive(false);
  bm.PlusAdder = &plus;

  GameObject& health = bar(world, canvas, "HealthBar", {40, -40}, {600, 52}, Color(0.2f, 0.85f, 0.3f), 1,
                           {"heart", Color(0.95f, 0.2f, 0.25f), "HEALTH"});
  health.setTag("HealthUI");
  addHud(world, canvas);

  bm.Deaddialog = &deadDialog(world, canvas);
  // Last, so that it reads the controls' template places before it moves any.
  controls.addComponent<ControlsLayout>();
  return canvas;
}
}  // namespace

const ControlLook& controlLook(std::string_view name) {
  static constexpr ControlLook kOther{"", "", Color(0.5f, 0.5f, 0.5f, 0.8f)};
  for (const ControlLook& l : kLooks)
    if (name == l.name) return l;
  return kOther;
}

void registerCanvas(World& world) { world.registerTemplate(kCanvasTemplate, buildCanvas); }

}  // namespace vorn::content
