/*
 * Turns a camera's transform, field of view and viewport into matrices, and maps points between
 * world, viewport and pixels. The pixel size feeds the aspect ratio, which shapes both the
 * projection and the picking rays, so both directions of the mapping agree. Nothing is cached:
 * each call reads the transform and screen as they are now.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/object.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/render/visibility.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Camera);

namespace {
// One name per CameraClear value, in the enum's order; reflect() pairs them with clearFlags.
constexpr const char* kClearNames[] = {"Skybox", "SolidColor", "DepthOnly", "Nothing"};
}

namespace {
// The share of the screen's pixels a viewport side covers. The viewport keeps within the screen
// (0..1), so the count fits the screen's and no float-to-int conversion can overflow.
int pixelsOf(int screenPixels, float share) {
  float s = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
  // At least one pixel, so aspect() never divides by zero; 1281 pixels at a share of 0.5 round to
  // 641.
  return std::max(1, static_cast<int>(static_cast<double>(std::max(screenPixels, 1)) * s + 0.5));
}
}  // namespace

int Camera::pixelWidth() const { return pixelsOf(Screen::of(world()).width, rect.z); }

int Camera::pixelHeight() const { return pixelsOf(Screen::of(world()).height, rect.w); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  Vec3 eye = t.position();
  Quat q = t.rotation();
  return glm::lookAtLH(eye, eye + q * math::kForward, q * math::kUp);
}

Mat4 Camera::projectionMatrix() const {
  float fov = std::clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad;
  float n = std::max(nearClipPlane, 1e-4f);
  // Keeps the depth range from being empty, which would divide by zero: near 0.3 with far 0.1
  // gives far 0.3003.
  float f = std::max(farClipPlane, n * 1.001f);
  return glm::perspectiveLH_NO(fov, aspect(), n, f);
}

Vec3 Camera::worldToViewportPoint(const Vec3& w) const {
  Vec4 clip = viewProjection() * Vec4(w, 1.0f);
  Vec3 eye = Vec3(viewMatrix() * Vec4(w, 1.0f));
  // In the eye's own plane w is 0, and the point then lands at the picture's centre (0.5, 0.5).
  // Behind the camera w is negative and x and y come out mirrored, so check z first.
  float iw = std::abs(clip.w) > 1e-8f ? 1.0f / clip.w : 0.0f;
  return {(clip.x * iw) * 0.5f + 0.5f, (clip.y * iw) * 0.5f + 0.5f, eye.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& w) const {
  Vec3 v = worldToViewportPoint(w);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
  Ray ray = screenPointToRay({s.x, s.y});
  // The ray's direction is unit length; z is a distance along the view axis.
  Vec3 fwd = transform().forward();
  float along = glm::dot(ray.direction, fwd);
  // Turns depth into length along the ray: at 60 degrees off the axis `along` is 0.5, so depth 10
  // lies 20 along the ray.
  return ray.point(along > 1e-6f ? s.z / along : s.z);
}

Ray Camera::screenPointToRay(const Vec2& s) const {
  float nx = s.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  float ny = s.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  float th = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad * 0.5f);
  // A point on the plane one unit ahead: with a 90 degree field and aspect 2, the middle of the
  // right edge is (2, 0, 1).
  Vec3 local{nx * th * aspect(), ny * th, 1.0f};
  Ray r;
  r.origin = transform().position();
  r.direction = glm::normalize(transform().rotation() * local);
  return r;
}

Camera* Camera::main(World& world) {
  // Walked in place: asked every frame, it builds no lists.
  Camera* found = nullptr;
  world.forEachWithTag("MainCamera", [&](GameObject& o) {
    for (auto& comp : o.components())
      if (auto* c = dynamic_cast<Camera*>(comp.get()); c && !c->destroyed() && c->isActiveAndEnabled()) {
        found = c;
        break;
      }
    // The break above leaves only this object's components; this result ends the walk over
    // objects.
    return found == nullptr;
  });
  return found;
}

void Camera::reflect(Reflector& r) {
  r.field("fieldOfView", fieldOfView);
  r.field("nearClipPlane", nearClipPlane);
  r.field("farClipPlane", farClipPlane);
  r.field("depth", depth);
  r.enumField("clearFlags", clearFlags, kClearNames);
  r.field("backgroundColor", backgroundColor);
  r.field("cullingMask", cullingMask);
}

void Camera::onCreate() { VisibilitySystem::of(world()).add(*this); }
void Camera::onDestroy() { VisibilitySystem::of(world()).remove(*this); }

}  // namespace vorn
