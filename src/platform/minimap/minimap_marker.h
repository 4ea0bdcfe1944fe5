// MinimapMarker: puts its object on the minimap as an icon.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class MinimapMarker : public Component {
  VORN_COMPONENT(MinimapMarker)
 public:
  std::string icon = "dot";    // texture name of the icon ("dot", "arrow", any texture; "" a square)
  Color color{1, 0.85f, 0.2f, 1};
  float size = 24.0f;          // icon size in reference-canvas pixels
  bool rotateWithObject = false;  // the icon turns with the object's heading (arrows)
  bool keepOnEdge = true;      // out of range: drawn on the map's rim pointing the way, not hidden

  void reflect(Reflector& r) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vorn
