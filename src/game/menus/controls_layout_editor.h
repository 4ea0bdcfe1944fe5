// The layout mode, opened from the settings dialog: the controls drawn over the dimmed game,
// each one dragged to where the player wants it and made bigger or smaller by pinching it (two
// fingers) or by dragging its grip. A control stops at the screen's edge and slides along a
// control in its way rather than going over it. Every change is kept the moment a finger lifts;
// "Reset" brings the default places back; "Done" (or Back) leaves.
//
// The component sits on the mode's full-screen object, which takes every pointer; its children
// named as the controls are their stand-ins, built at ControlPlace's default size, each with a
// child "Grip".
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/shared/control_layout.h"
#include "platform/core/core.h"
#include "platform/ui/pointer.h"

namespace vorn {

class ControlsLayout;

class ControlsLayoutEditor : public Component, public PointerHandler {
  VORN_COMPONENT(ControlsLayoutEditor)

 public:
  static constexpr float kGripSize = 64;  // reference units
  static constexpr float kKnobShare = 0.44f;  // the joystick knob's size, of the joystick's

  void lateUpdate() override;
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void reflect(Reflector& r) override;

  void open_layout();
  void close_layout();
  void reset_layout();

  // The heads-up display's objects, by name, that no control may cover.
  static constexpr const char* kKeepClear[] = {"SettingsButton", "MoneyCounter", "HealthBar", "PowerBar",
                                               "CanvasMiniMap"};

  ObjectRef settingsDialog;  // hidden while the mode is up, shown again after
  int selected = -1;         // the control last touched (its grip shows), or -1

 private:
  enum class Hold { Move, Grip, Pinch };
  struct Finger {
    int id;
    Hold hold;
    int control;
    Vec2 pos;       // where it is now, canvas units
    Vec2 offset;    // centre minus finger, for a move
    float startSize;
    float startSpan;  // grip: finger to centre; pinch: between the two fingers
  };
  Vec2 toCanvas(Vec2 screenPx) const;
  Vec2 canvasSize() const;
  Vec2 centreOf(int i) const;
  int controlAt(Vec2 p) const;
  bool onGrip(int i, Vec2 p) const;
  Vec2 gripCentre(int i) const;
  Finger* finger(int id);
  Finger* otherFinger(int id);
  void keep();
  void findKeepClear();
  void showHandles();

  Ref<ControlsLayout> layout_;
  ObjectRef hiddenControls_;  // the live controls, hidden under their stand-ins
  ControlLayout shown_;
  std::vector<Finger> fingers_;
  std::vector<Rect> keepClear_;  // fractions of the canvas
  std::map<std::string, int> captionSizes_;  // each stand-in's caption as built, at ControlPlace's size
  bool changed_ = false;
};

}  // namespace vorn
