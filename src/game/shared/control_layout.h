// Where the player put the on-screen controls: each control's centre as a fraction of the
// canvas (0..1 on each axis, from the bottom-left) and its diameter in canvas reference units,
// so a layout made on one screen lands in the same relative place on any other. Also the rules
// of arranging (on screen, never over a control that can show at the same time), mirroring for
// left-handed play, and the saved text form.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/ui/rect.h"

namespace vorn {

// When a control is on screen: the fight buttons stand on the ground, the swing button in the
// air in the punch button's place; the rest always.
enum class ControlShows { Always, OnGround, InAir };

struct ControlPlace {
  Vec2 centre{0.5f, 0.5f};  // fraction of the canvas
  float size = 200;         // diameter, reference units
};

struct ArrangedControl {
  std::string name;
  ControlShows shows = ControlShows::Always;
  ControlPlace place;
};

class ControlLayout {
 public:
  static constexpr float kMinSize = 70;
  static constexpr float kMaxSize = 440;
  static constexpr float kMargin = 8;  // kept clear at the screen's edges, reference units

  // The arranged controls, in the order they are drawn, with their default shows.
  static std::vector<ArrangedControl> controls();

  std::vector<ArrangedControl> items = controls();
  // Parts of the screen no control may be moved or grown over (the heads-up display), as
  // fractions of the canvas. A control already over one may still leave it.
  std::vector<Rect> keepClear;

  ArrangedControl* find(std::string_view name);
  const ArrangedControl* find(std::string_view name) const;

  // Whether control `i` at `place` stays on a canvas of `canvasSize` reference units, clear of
  // every control that can show at the same time and of the parts kept clear.
  bool fits(size_t i, const ControlPlace& place, Vec2 canvasSize) const;
  // Moves control `i` towards `centre` (a fraction) as far as the rules let it: kept on screen,
  // and sliding along a control in the way rather than going over it. False when it cannot
  // move at all.
  bool moveTo(size_t i, Vec2 centre, Vec2 canvasSize);
  // Sets control `i`'s diameter (clamped to kMinSize..kMaxSize); a size that would go over
  // another control or off the screen is refused. False when refused.
  bool resize(size_t i, float size, Vec2 canvasSize);
  // Brings every control onto a canvas of `canvasSize` (a layout made on a wider screen).
  void keepOnScreen(Vec2 canvasSize);
  // The layout seen in a mirror: left becomes right.
  ControlLayout mirrored() const;

  // The saved form: one line per control, "name x y size". Parsing takes the lines it can read
  // (known names, finite numbers, sizes clamped) and leaves the other controls as they were.
  std::string toText() const;
  void readText(std::string_view text);

 private:
  static bool canShowTogether(ControlShows a, ControlShows b);
  static bool overlaps(const Rect& keep, const ControlPlace& place, Vec2 canvasSize);
  // fits(), but a part kept clear that the control covers `from` where it is now does not count.
  bool fitsLeaving(size_t i, const ControlPlace& place, Vec2 canvasSize, const ControlPlace* from) const;
  Vec2 clampOnScreen(Vec2 centre, float size, Vec2 canvasSize) const;
};

}  // namespace vorn
