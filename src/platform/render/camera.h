// Camera: a perspective view of the scene. Every active camera takes part in the visibility
// reports (onBecameVisible / onBecameInvisible), headless too; the window draws the cameras in
// `depth` order, each over the previous one.
#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tags.h"
#include "platform/math/math.h"
#include "platform/render/frustum.h"

namespace vorn {

// A ray from a camera through a screen point.
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 point(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  VORN_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Normalised viewport (x, y from the bottom-left, width, height) of the picture.
  Vec4 rect{0, 0, 1, 1};
  int depth = 0;  // drawing order: lower first
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.53f, 0.71f, 0.90f, 1.0f};  // the sky when clearing
  uint32_t cullingMask = kAllLayers;                 // layers this camera draws and sees

  // The picture in pixels: the screen's size times the viewport rectangle.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Left-handed view (+Z forward) and OpenGL-style projection (depth -1..1).
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  Frustum frustum() const { return Frustum(viewProjection()); }

  // Screen points are in pixels from the bottom-left of the picture; z is the distance in
  // front of the camera (negative behind it).
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Ray screenPointToRay(const Vec2& screen) const;
  // Viewport points run 0..1 over the picture.
  Vec3 worldToViewportPoint(const Vec3& world) const;

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* main(World& world);

  void reflect(Reflector& r) override;

 private:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace vorn
