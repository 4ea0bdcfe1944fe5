/*
 * Ties renderers to the visibility system from creation to destruction and keeps their world
 * bounds cached against a transform stamp. The cached box is rebuilt only when the transform or
 * the local box has changed. Mesh renderers derive both their local box and their mesh matrix from
 * center and size, so the two must stay in step.
 */
#include "platform/render/renderer.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/cull_group.h"
#include "platform/render/mesh.h"
#include "platform/render/visibility.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MeshRenderer);

Renderer::~Renderer() {
  if (group_) group_->forget(*this);
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Transform& t = transform();
  // The local box is compared too, because a new center or size on a mesh leaves the transform's
  // stamp untouched.
  if (boundsKept_ && !t.changedSince(boundsStamp_) && local.center == local_.center &&
      local.extents == local_.extents)
    return world_;
  world_ = local.transformed(t.localToWorldMatrix());
  local_ = local;
  boundsStamp_ = Transform::currentStamp();
  boundsKept_ = true;
  return world_;
}

void Renderer::reflect(Reflector& r) {
  r.field("color", color);
  r.field("texture", texture);
  r.field("castShadows", castShadows);
  r.field("receiveShadows", receiveShadows);
  r.field("drawOrder", drawOrder);
  r.field("isVisible", visible_);
}

void Renderer::onCreate() { VisibilitySystem::of(world()).add(*this); }
void Renderer::onDestroy() { VisibilitySystem::of(world()).remove(*this); }

namespace {
Vec3 meshExtents(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
    case MeshKind::Sphere:
      return {0.5f, 0.5f, 0.5f};
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
      return {0.5f, 1.0f, 0.5f};
    case MeshKind::Plane:
      return {5.0f, 0.0f, 5.0f};
  }
  return {};
}
}  // namespace

// A negative size would turn the extents negative, hence the abs: a Box with size.x of -4 gets an
// x extent of 2.
Bounds MeshRenderer::localBounds() const { return {center, meshExtents(mesh) * glm::abs(size)}; }

Mat4 MeshRenderer::meshMatrix() const {
  Mat4 m(1.0f);
  m[0][0] = size.x;
  m[1][1] = size.y;
  m[2][2] = size.z;
  m[3] = Vec4(center, 1.0f);
  return m;
}

int MeshRenderer::triangleCount() const { return builtinMesh(mesh).triangleCount(); }
int MeshRenderer::vertexCount() const { return builtinMesh(mesh).vertexCount(); }

void MeshRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.enumField("mesh", mesh, kMeshKindNames);
  r.field("textureScale", textureScale);
  r.field("center", center);
  r.field("size", size);
}

}  // namespace vorn
