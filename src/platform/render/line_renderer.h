// LineRenderer: a polyline drawn as a camera-facing ribbon of constant width (the web line).
#pragma once
#include <vector>

#include "platform/render/renderer.h"

namespace vorn {

class LineRenderer : public Renderer {
  VORN_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> positions;  // world space, or the object's local space without useWorldSpace
  float width = 0.1f;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the list (new points at the origin).
  void setPositionCount(int n);
  // Out-of-range indices are ignored.
  void setPosition(int index, const Vec3& p);
  Vec3 getPosition(int index) const;
  // The points in world space, into `out` (its storage kept: the effects pass asks every frame).
  void worldPositions(std::vector<Vec3>& out) const;

  Bounds localBounds() const override;
  Bounds bounds() const override;
  void reflect(Reflector& r) override;
};

}  // namespace vorn
