// A tree of boxes over the mesh renderers that stand still, so that a view decides a whole
// block of a city with one box test instead of one test per renderer.
//
// A renderer joins once it has not moved for a while, belongs to no cull group and takes part
// (enabled, on an active object). Each walk, before the views look, every leaf is checked
// against what it was when it joined (its transform and those above it, its mesh, centre and
// size, its layer, its group, its colour's class, its visible flag); one that changed is let go and tested on its
// own again, and may join again once still. A node wholly inside a view sees all its leaves
// without their bounds; wholly outside, none; only nodes that cross a plane go down. For the
// headless draw counts a node keeps the sums of its leaves' fine and coarse meshes, used where
// the whole box is on one side of the draw distance and of the coarse rule (culling.h). Every
// answer is the leaves' own tests' answer: the box tests leave room for float rounding.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/culling.h"
#include "platform/render/draw_counts.h"

namespace vorn {

class MeshRenderer;
class Renderer;
class Transform;
enum class MeshKind;

class StaticTree {
 public:
  StaticTree() = default;
  StaticTree(const StaticTree&) = delete;
  StaticTree& operator=(const StaticTree&) = delete;

  // The visibility system's list of renderers, by place: one more at the end, the list's
  // capacity now `listCapacity`; the one at `from` now at `to` (to <= from, closing gaps in
  // order); the list cut to `size`.
  void added(size_t listCapacity);
  void moved(size_t from, size_t to);
  void cut(size_t size) { leafAt_.resize(size); }
  // Whether the renderer at `place` in the list is a leaf now (the views' look decides it; the
  // walk skips it).
  bool holds(size_t place) const { return leafAt_[place] < kWaiting; }

  // Lets go of every leaf that moved or changed since it joined.
  void letGoOfChanged();
  // Looks at a slice of `all` (the list) for renderers that stood still since the last look at
  // it, the whole list in a round of calls; at the end of a round, when enough of them wait,
  // builds the tree again with them.
  void takeStill(const std::vector<Renderer*>& all);
  // Lets go of `r`, at `place` in the list (going away).
  void letGo(size_t place);

  // What `views` see of the leaves: which leaves any of them sees, and with `counts` what each
  // draws of them, added to it.
  void look(const std::vector<CullView>& views, DrawCounts* counts);
  // Adds to `out` each leaf whose visible flag differs from what the last look() saw, with what
  // it saw, which the caller then sets; whether it added any.
  bool changes(std::vector<std::pair<Renderer*, bool>>& out);

  size_t leafCount() const { return leaves_.size() - gone_; }

 private:
  static constexpr uint32_t kLoose = ~0u, kWaiting = ~0u - 1;  // in leafAt_
  static constexpr uint32_t kRound = 32;
  // What a leaf was when it joined, checked every walk (apart from what the views read, so the
  // check reads one line a leaf of its own).
  struct Watch {
    MeshRenderer* renderer = nullptr;
    const Transform* transform = nullptr;
    uint64_t stamp = 0;  // the transform stamp its world box was made at
    Vec3 center{0, 0, 0}, size{0, 0, 0};
    MeshKind mesh{};
    uint32_t layerBit = 0;
    uint32_t place = 0;  // in the visibility system's list
    bool transparent = false, drawsNothing = false;
  };
  struct Leaf {
    Bounds box;          // its world box, as the renderer keeps it
    uint32_t layerBit = 0;
    bool round = false;  // solid, with a coarse mesh: the coarse rule applies
    float thinnest = 0;  // of the world box
    int node = -1;       // the lowest node holding it
    DrawCounts fine, coarse;  // what drawing it adds, fine and under the coarse rule
  };
  struct Node {
    Bounds box;  // round every leaf's box, with room for rounding
    uint32_t first = 0, count = 0;  // its leaves' range
    int left = -1, right = -1, parent = -1;
    uint32_t layers = 0;  // every leaf's layer bit
    int live = 0;         // leaves not let go
    float reach = 0;      // the longest leaf extents' length
    float thinLo = 0, thinHi = -1;  // the round leaves' thinnest half-sizes (thinHi < 0: none)
    DrawCounts fine, coarse;
  };
  // A leaf's visible flag as the walk last set it, or that it was let go.
  enum Shown : uint8_t { kHidden, kShown, kGone };

  bool unchanged(const Watch& w, Shown shown) const;
  bool joins(const Renderer& r, uint64_t since) const;
  void release(uint32_t leaf);
  void reserve(size_t leaves);
  void build(std::vector<MeshRenderer*>& renderers);
  int buildNode(uint32_t first, uint32_t count, int parent);
  // Goes down from `node` in `view`, the planes named by `planes` (Frustum::side) left to test.
  void down(int node, const CullView& view, uint8_t planes, DrawCounts* counts);
  void lookAt(uint32_t leaf, const CullView& view, bool inFrustum, DrawCounts* counts);
  // Adds the whole node's drawing when its box settles the draw distance and the coarse rule
  // for every leaf; false when the leaves must be asked.
  static bool countWhole(const Node& n, const CullView& view, DrawCounts& counts);

  // By leaf, in the tree's order (a node's leaves are a range).
  std::vector<Watch> watches_;
  std::vector<Leaf> leaves_;
  std::vector<uint8_t> seen_;  // from the last look()
  std::vector<Shown> shown_;
  std::vector<Node> nodes_;
  // By place in the visibility system's list: the leaf, kWaiting to join, or kLoose.
  std::vector<uint32_t> leafAt_;
  size_t waiting_ = 0;
  size_t gone_ = 0;  // leaves let go since the last build
  uint32_t calls_ = 0;
  uint64_t lookedAt_[kRound] = {};  // the transform stamp at the last look at each slice
  // Working storage of takeStill() and build().
  std::vector<MeshRenderer*> joining_;
  std::vector<uint32_t> order_;
};

}  // namespace vorn
