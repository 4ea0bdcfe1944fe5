// The renderers of one character, culled together. A bone rig hangs dozens of small meshes on
// its bones; testing each against every view, and making each bone's matrix to do so, was a
// third of a crowd's frame. A group holds one sphere round all its renderers, made from the lengths
// along each bone chain (positions and scales, never rotations), so it holds them however the
// bones turn without a bone's matrix being made. A view that has the sphere wholly inside or
// wholly outside decides every renderer of the group; where the sphere crosses a view's planes,
// each renderer's own smaller sphere about the same centre may still decide it, and only a
// renderer whose sphere crosses too is left to its own bounds. The decisions are the renderers'
// own tests' answers: the spheres are made with room for float rounding. The group also gives
// the character one level of detail: its round parts are drawn coarse or fine together.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/core/pool.h"
#include "platform/render/frustum.h"

namespace vorn {

class MeshRenderer;
class Renderer;

// The renderers below `root` (itself included), as they are now, culled together. Renderers
// added below it later, or moved out from under it, are tested on their own.
void cullTogether(GameObject& root);

class CullGroup : public std::enable_shared_from_this<CullGroup> {
 public:
  explicit CullGroup(GameObject& root);

  // A new pass of tests (each pass asks each group's sphere at most once).
  static uint64_t beginPass();
  // Inside or Outside when `r`'s group answers for it; else Crossing (its own bounds decide,
  // against the planes left in `planes`, which starts as Frustum::kAllPlanes); `view` numbers
  // the pass' views.
  static Frustum::Side sideOf(const Renderer& r, const Frustum& frustum, uint64_t pass, size_t view, uint8_t& planes);
  // Whether `r`'s group, as measured in this pass, holds the centre of `r`'s bounds within
  // `distance` of `eye` (false with no group).
  static bool centreWithin(const Renderer& r, const Vec3& eye, float distance);
  // Whether `r`'s group, as last measured, draws its round members coarse seen from `eye`: one
  // level of detail for the whole character, coarse where its thickest round part's half-size
  // is below coarseBelow times the distance to the group's centre (nothing with no group
  // answering).
  static std::optional<bool> drawsCoarse(const Renderer& r, const Vec3& eye, float coarseBelow);
  // How the group's member `r` stands in `frustum`, the pass' view number `view`: as the whole
  // group does, or, where the group crosses the view's edge, as `r`'s own sphere does (Crossing
  // once `r` is found moved out from under the root). Where Crossing, `planes` keeps only the
  // planes `r`'s own bounds must still be tested against: a group at the foot of the picture
  // crosses just the bottom plane, and every member is inside the other five.
  Frustum::Side side(const Renderer& r, const Frustum& frustum, uint64_t pass, size_t view, uint8_t& planes);

 private:
  friend void cullTogether(GameObject& root);
  friend class Renderer;
  // Makes the pass' sphere, letting go of members no longer below the root; false when the
  // root is gone (every member let go).
  bool measure();
  // The chains from the members up to the root, made again when the hierarchy below the root
  // changed.
  void rebuild(const GameObject& root);
  void letGo(Renderer& r);
  // `r`'s group while it answers for `r` (measured in this pass, its root alive), else nullptr.
  static const CullGroup* answering(const Renderer& r);
  // How member `r` stands where its sphere about the centre crosses the planes in `planes`.
  Frustum::Side sideAboutOrigin(const Renderer& r, const Frustum& frustum, uint8_t& planes) const;
  // How far the centre of member `r`'s bounds can be from the sphere's centre.
  float reachOf(const Renderer& r) const;
  // A member going away (its destructor).
  void forget(const Renderer& r);

  // A transform on a chain between a member and the root, parents before their children, with
  // how far a point of its space can be from the centre's origin in the centre's space:
  // offset + stretch * |point|.
  struct Node {
    const Transform* transform;  // valid while the root's departure stamp holds
    int parent;                  // index; -1 for the root
    Vec3 position{0, 0, 0}, scale{0, 0, 0};  // the local values `length` and `largest` were made of
    float length = 0, largest = 0;
    float offset = 0, stretch = 1;
    int children = 0;  // nodes below it
    bool holdsMember = false;
  };
  struct Member {
    Renderer* renderer;  // a member takes itself off the list as it goes
    const MeshRenderer* mesh;  // the same as a mesh renderer, or nullptr
    int node;
    Vec3 center{0, 0, 0}, extents{-1, -1, -1};  // the local bounds `a`, `b` and `thinnest` were made of
    float a = 0, b = 0;                         // their lengths
    float thinnest = 0;                         // the smallest extent
    float thick = 0;  // thinnest in the centre's space, as last measured
  };

  ObjectRef root_;
  // From the pools: traffic makes and drops groups as cars come and go, in steady frames.
  std::vector<Member, PoolAllocator<Member>> members_;
  std::vector<Node, PoolAllocator<Node>> nodes_;
  uint64_t builtAt_ = 0;  // the root's departure stamp the chains were made at
  uint64_t linksAt_ = 0;  // the transform stamp the nodes' offsets (and members' reaches) were made at
  // The sphere's centre: the lowest node above every member (a rig's hips, not its feet).
  int centre_ = 0;
  uint64_t pass_ = 0;
  bool live_ = true;
  Frustum::Sphere sphere_;
  // From the centre's space to the world: at most `stretch_`; `slack_` the room left for rounding.
  float stretch_ = 1, slack_ = 0;
  // The thickest round member's smallest half-size in the centre's space, scaled by the most
  // its chain stretches (negative with none).
  float roundThick_ = -1;
  static constexpr size_t kKeptViews = 4;
  Frustum::Side sides_[kKeptViews]{};
  uint8_t crossed_[kKeptViews]{};  // the planes the sphere crosses in each view of sides_
  uint8_t known_ = 0;  // bit per view of sides_ made in this pass
};

}  // namespace vorn
