// The on-screen controls where the player arranged them: on the in-game controls object, it puts
// the joystick and the buttons in the saved layout (or in the template's own places) and mirrors
// them for left-handed play. It keeps the layout under its own key in the save store and applies
// it again whenever the screen's size or the hand changes.
#pragma once
#include <vector>

#include "game/shared/control_layout.h"
#include "platform/core/core.h"

namespace vorn {

class ControlsLayout : public Component {
  VORN_COMPONENT(ControlsLayout)

 public:
  static constexpr const char* kLayoutKey = "settings.controls_layout";

  // The scene's controls layout, whether its object is active or not.
  static ControlsLayout* find(World& world);

  void start() override { Apply(); }
  void update() override;
  void reflect(Reflector& r) override;

  // The layout as it shows now, mirrored when left-handed.
  ControlLayout shownLayout();
  // Keeps `shown` (as it shows, mirrored when left-handed) as the player's layout: saved at
  // once and applied.
  void keepLayout(const ControlLayout& shown);
  // The template's own places again, saved as such.
  void Reset();
  // Puts every control in its place (the saved layout or the default, for the hand in use).
  void Apply();
  // The controls' canvas in reference units.
  Vec2 canvasSize() const;

  bool customLayout = false;  // a layout of the player's own is in use

 private:
  // What a control's look is made of at its template size: the fixed-size rects and the
  // captions below it, scaled with the control.
  struct Part {
    ObjectRef obj;
    Vec2 size{0, 0};
    int fontSize = 0;
  };
  struct Default {
    ObjectRef obj;
    Vec2 anchor, position, size, pivot;
    std::vector<Part> parts;
  };
  static void scaleParts(const Default& d, float k);
  void load();
  GameObject* control(const std::string& name) const;
  ControlLayout defaultLayout() const;

  bool loaded_ = false;
  std::vector<Default> defaults_;  // by ControlLayout::controls() order
  ControlLayout saved_;            // the player's layout, as for the right hand
  Vec2 appliedCanvas_{0, 0};
  bool appliedLeft_ = false;
};

}  // namespace vorn
