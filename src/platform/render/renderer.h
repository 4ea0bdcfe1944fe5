// Renderer: what makes an object drawn and seen by cameras. The visibility stage tests each
// renderer's world bounds against every active camera and tells the components of its object
// with onBecameVisible / onBecameInvisible. A fully transparent renderer draws nothing yet still
// counts for visibility.
//
// MeshRenderer draws one of the built-in meshes, sized like the engine's primitives and then
// scaled by the transform: Box 1x1x1, Sphere diameter 1, Capsule diameter 1 and height 2 (along
// Y), Cylinder diameter 1 and height 2 (along Y), Plane 10x10 on XZ facing +Y. The mesh sits at
// `center` in the object's space, stretched by `size` (by default centred on the object, as is),
// so one object can carry several parts (a car's body, cabin and lights) and a renderer's bounds
// need not follow the object's scale (a traffic marker that watches a whole lane).
#pragma once
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace vorn {

class CullGroup;
class MeshRenderer;

class Renderer : public Component {
 public:
  Color color{1, 1, 1, 1};  // material colour; alpha below 1 blends, alpha 0 draws nothing
  std::string texture;      // texture asset name (see texture.h); empty: plain colour
  bool castShadows = true;
  bool receiveShadows = true;
  // Opaque meshes draw in rising order: big surfaces mostly hidden behind others (the ground, the
  // water) go later, so only the part of them that shows gets shaded.
  int drawOrder = 0;

  ~Renderer() override;

  // Bounds in the object's local space; the world bounds follow the transform (and are kept
  // while neither moves: most renderers of a city never do).
  virtual Bounds localBounds() const = 0;
  virtual Bounds bounds() const;
  // Visible to at least one camera as of the last visibility stage.
  bool isVisible() const { return visible_; }
  bool isTransparent() const { return color.a < 1.0f; }
  bool drawsNothing() const { return color.a <= 0.0f; }
  // This renderer as a mesh renderer, or nullptr (the frame's passes ask it of every renderer).
  virtual const MeshRenderer* asMeshRenderer() const { return nullptr; }

  void reflect(Reflector& r) override;

 protected:
  // Register with the visibility system; subclasses overriding them call these first.
  void onCreate() override;
  void onDestroy() override;

 private:
  friend class VisibilitySystem;
  friend class CullGroup;
  friend class StaticTree;
  friend void cullTogether(GameObject& root);
  bool visible_ = false;
  mutable bool boundsKept_ = false;
  uint32_t layerBit_ = 0;  // its object's layer, as the visibility system last read it
  std::shared_ptr<CullGroup> group_;  // the character it is culled with, if any (cull_group.h)
  // What the group's last measure found, in the space of the group's centre: how far the centre
  // of its bounds and the whole of its world box can be from the centre's origin.
  float groupReach_ = 0, groupOuter_ = 0;
  mutable uint64_t boundsStamp_ = 0;  // the transform stamp world_ was made at
  mutable Bounds local_, world_;
  // Place in the visibility system's list; last, so that a mesh renderer's own fields fill
  // the rest of its eight bytes.
  uint32_t listIndex_ = 0;
};

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane };
inline constexpr const char* kMeshKindNames[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};

class MeshRenderer : public Renderer {
  VORN_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshKind kind, Color c = {1, 1, 1, 1}) : mesh(kind) { color = c; }

  MeshKind mesh = MeshKind::Box;
  // Texture coordinates repeat this many times over each face (building windows, grids).
  Vec2 textureScale{1, 1};
  // Where the mesh sits in the object's space and how it is stretched there.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  Bounds localBounds() const override;
  const MeshRenderer* asMeshRenderer() const override { return this; }
  // The mesh's own placement in the object's space (from `center` and `size`).
  Mat4 meshMatrix() const;
  // Of the mesh's geometry (what the statistics overlay counts).
  int triangleCount() const;
  int vertexCount() const;

  void reflect(Reflector& r) override;
};

}  // namespace vorn
