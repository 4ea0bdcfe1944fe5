// MinimapArea: paints a rectangle of the ground under its object onto the minimap's background
// (a street, a block, a park, the water), so the map shows the lie of the land around the hero,
// not only icons.
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class MinimapArea : public Component {
  VORN_COMPONENT(MinimapArea)
 public:
  Vec2 size{10, 10};  // metres along the object's right (x) and forward (z), centred on it
  Color color{0.3f, 0.3f, 0.34f, 1};
  int order = 0;      // lower first: later areas paint over earlier ones

  void reflect(Reflector& r) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vorn
