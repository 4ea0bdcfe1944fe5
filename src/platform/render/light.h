// Light: the scene's directional sun (its forward is the light's direction), and the world's
// render settings (ambient light, distance fog), kept as a world service.
#pragma once
#include <memory>

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/math/math.h"

namespace vorn {

class Light : public Component {
  VORN_COMPONENT(Light)
 public:
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;           // soft (filtered) shadows from the first shadowing light
  float shadowStrength = 0.75f;  // 0 none .. 1 black
  float shadowDistance = 80.0f;  // metres around the camera that receive shadows

  // The direction the light travels (the object's forward).
  Vec3 direction() const;
  void reflect(Reflector& r) override;
};

// Ambient light and fog of the world; add or fetch with RenderSettings::of(world).
struct RenderSettings {
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  bool fog = true;
  Color fogColor{0.62f, 0.74f, 0.88f, 1.0f};
  float fogStart = 60.0f;  // linear fog from here ...
  float fogEnd = 350.0f;   // ... to fully fogged here

  static RenderSettings& of(World& world) {
    if (RenderSettings* s = world.service<RenderSettings>()) return *s;
    return world.addService(std::make_shared<RenderSettings>());
  }
};

}  // namespace vorn
