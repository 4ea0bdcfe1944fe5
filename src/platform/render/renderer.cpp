#include "platform/render/renderer.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"
#include "platform/render/visibility.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MeshRenderer);

Bounds Renderer::bounds() const { return localBounds().transformed(transform().localToWorldMatrix()); }

void Renderer::reflect(Reflector& r) {
  r.field("color", color);
  r.field("texture", texture);
  r.field("castShadows", castShadows);
  r.field("receiveShadows", receiveShadows);
  r.field("isVisible", visible_);
}

void Renderer::onCreate() { VisibilitySystem::of(world()).add(*this); }
void Renderer::onDestroy() { VisibilitySystem::of(world()).remove(*this); }

Bounds MeshRenderer::localBounds() const {
  switch (mesh) {
    case MeshKind::Box:
      return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    case MeshKind::Sphere:
      return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
      return {{0, 0, 0}, {0.5f, 1.0f, 0.5f}};
    case MeshKind::Plane:
      return {{0, 0, 0}, {5.0f, 0.0f, 5.0f}};
  }
  return {};
}

int MeshRenderer::triangleCount() const { return builtinMesh(mesh).triangleCount(); }
int MeshRenderer::vertexCount() const { return builtinMesh(mesh).vertexCount(); }

void MeshRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.enumField("mesh", mesh, kMeshKindNames);
  r.field("textureScale", textureScale);
}

}  // namespace vorn
