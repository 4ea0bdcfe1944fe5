#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {
namespace {

// Each part may differ by 1e-4. A failure is reported at these lines and does not stop the test,
// so the caller has to be found from the test's name and the values.
void expectVec(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, ChildWorldPlacementComposesParent) {
  World w;
  GameObject& p = w.createObject("P");
  p.transform().setPosition(Vec3(10, 0, 0));
  p.transform().setRotation(math::euler(0, 90, 0));
  p.transform().setLocalScale(Vec3(2, 2, 2));
  GameObject& c = w.createObject("C", &p.transform());
  c.transform().setLocalPosition(Vec3(0, 0, 1));
  // Yaw 90 turns local +Z onto world +X; scale 2 doubles the offset.
  expectVec(c.transform().position(), Vec3(12, 0, 0));
  expectVec(c.transform().forward(), Vec3(1, 0, 0));
  // The point is the child's own origin, so going back through both transforms gives zero.
  expectVec(c.transform().inverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 0));
  // Undoes the parent in reverse: (12, 0, 0) less (10, 0, 0) is (2, 0, 0), turned back to (0, 0,
  // 2) and halved to (0, 0, 1).
  expectVec(p.transform().inverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 1));
}

TEST(Transform, ReparentingKeepsWorldPlacementUnlessAskedNot) {
  World w;
  GameObject& a = w.createObject("A");
  a.transform().setPosition(Vec3(5, 1, 0));
  a.transform().setRotation(math::euler(0, 45, 0));
  GameObject& b = w.createObject("B");
  b.transform().setPosition(Vec3(1, 2, 3));
  // By default the local values are worked out anew to hold the world position, here about (-4.95,
  // 1, -0.71) under A.
  b.transform().setParent(&a.transform());
  expectVec(b.transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(a.transform().childCount(), 1u);
  // B stopped being a root when it got a parent, so A alone is left.
  EXPECT_EQ(w.roots().size(), 1u);
  b.transform().setParent(nullptr, false);
  EXPECT_EQ(w.roots().size(), 2u);
  // Local values kept, so the world position changes back to the local one.
  expectVec(b.transform().position(), b.transform().localPosition());
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
  World w;
  GameObject& parent = w.createObject("Parent");
  parent.setActive(false);
  GameObject& o = w.createObject("O");
  o.transform().setParent(&parent.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  // The object's own switch is untouched; the inactive parent alone keeps it from being active in
  // the hierarchy.
  EXPECT_TRUE(o.activeSelf());
  // A cycle is refused.
  parent.transform().setParent(&o.transform());
  // O is already a child of Parent, so the request is ignored and Parent stays a root.
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST(Transform, ChangeStampsSeeAncestorMoves) {
  World w;
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B", &a.transform());
  // Taken after both objects exist, so that creating them does not count as a change.
  uint64_t s = Transform::currentStamp();
  EXPECT_FALSE(b.transform().changedSince(s));
  a.transform().setPosition(Vec3(1, 0, 0));
  // B was not touched: the move of its parent alone has to show.
  EXPECT_TRUE(b.transform().changedSince(s));
}

TEST(Transform, TheKeptWorldMatrixFollowsEveryChangeUpTheChain) {
  World w;
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B", &a.transform());
  GameObject& c = w.createObject("C", &b.transform());
  c.transform().setLocalPosition(Vec3(0, 0, 1));
  // Column 3 of a glm matrix holds the translation, so this is C's world position as the matrix
  // gives it.
  auto worldOfC = [&] { return Vec3(c.transform().localToWorldMatrix()[3]); };
  expectVec(worldOfC(), Vec3(0, 0, 1));
  // Each change anywhere above shows at once, however often the matrix was asked for before.
  struct Step {
    // The changes add up, so the order of the rows matters. C starts at (0, 0, 1); moving A gives
    // (5, 0, 1); turning B swings the offset to +X, 5 + 1 = 6; doubling A gives 5 + 2 = 7; under
    // Other, which has scale 1, it is 10 + 1 = 11.
    const char* what;
    void (*change)(GameObject& a, GameObject& b, GameObject& other);
    Vec3 expected;
  } steps[] = {
      {"grandparent moves", [](GameObject& top, GameObject&, GameObject&) { top.transform().setPosition(Vec3(5, 0, 0)); },
       Vec3(5, 0, 1)},
      {"parent turns", [](GameObject&, GameObject& mid, GameObject&) { mid.transform().setLocalRotation(math::euler(0, 90, 0)); },
       Vec3(6, 0, 0)},
      {"grandparent grows", [](GameObject& top, GameObject&, GameObject&) { top.transform().setLocalScale(Vec3(2)); },
       Vec3(7, 0, 0)},
      {"parent moves under another", [](GameObject&, GameObject& mid, GameObject& other) {
         mid.transform().setParent(&other.transform(), false);
       }, Vec3(11, 0, 0)},
  };
  GameObject& other = w.createObject("Other");
  other.transform().setPosition(Vec3(10, 0, 0));
  for (const Step& s : steps) {
    // Asks for the matrix before the change, so that a kept one exists and would show if it were
    // not renewed.
    worldOfC();
    s.change(a, b, other);
    expectVec(worldOfC(), s.expected);
    // The position has to agree with the matrix after the same change.
    expectVec(c.transform().position(), s.expected);
  }
}

// Marking stops at a transform already marked, as everything below a marked one is: a clean
// matrix left under a marked one would stay stale. A rig is changed in the orders a frame does
// (a bone posed before or after its root moves, matrices asked in between); its kept matrices
// must then be those of a twin given the same changes and asked only at the end, to the bit.
TEST(Transform, AMarkedSubtreeUnderARigRefreshesEveryDescendant) {
  // root, hips, spine, head, arm, hand, leg, and a part on the hand
  constexpr int kParent[] = {-1, 0, 1, 2, 2, 4, 1, 5};
  constexpr int kCount = 8;
  struct Op {
    char kind;  // 'a' asks a matrix, 'm' moves, 't' turns, 'g' grows
    int node;
  };
  const struct {
    const char* what;
    std::vector<Op> ops;
  } scripts[] = {
      {"the root moved after a deep part was asked", {{'a', 7}, {'m', 0}, {'a', 3}}},
      {"a bone turned, then its parent, then the root", {{'t', 4}, {'t', 2}, {'m', 0}}},
      {"a leaf asked between a bone's turn and the root's move", {{'t', 2}, {'a', 5}, {'m', 0}, {'t', 4}}},
      {"the root first, then bones below it, asked in between", {{'m', 0}, {'a', 3}, {'t', 4}, {'a', 7}, {'t', 1}}},
      {"a side branch asked, then the bone above both branches grown", {{'a', 6}, {'t', 3}, {'g', 1}, {'a', 7}}},
      {"only the part on the hand turned, twice, asked between", {{'t', 7}, {'a', 7}, {'t', 7}}},
  };
  World w;
  auto build = [&] {
    std::vector<Transform*> rig;
    for (int i = 0; i < kCount; ++i) {
      Transform* parent = kParent[i] < 0 ? nullptr : rig[static_cast<size_t>(kParent[i])];
      Transform& t = w.createObject("Bone", parent).transform();
      t.setLocalPosition(Vec3(0.1f * float(i), 0.3f, -0.05f * float(i)));
      t.setLocalRotation(math::euler(7.0f * float(i), 3.0f, -2.0f * float(i)));
      rig.push_back(&t);
    }
    return rig;
  };
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.what);
    std::vector<Transform*> asked = build(), twin = build();
    for (Transform* t : asked) t->localToWorldMatrix();  // a frame drawn: everything kept
    int step = 0;
    for (const Op& op : script.ops) {
      const float k = 1.0f + float(++step);
      for (Transform* t : {asked[static_cast<size_t>(op.node)], twin[static_cast<size_t>(op.node)]}) {
        if (op.kind == 'm') t->setLocalPosition(t->localPosition() + Vec3(k, 0, -0.5f * k));
        if (op.kind == 't') t->setLocalRotation(t->localRotation() * math::euler(0, 11.0f * k, 5));
        if (op.kind == 'g') t->setLocalScale(Vec3(1.0f + 0.1f * k));
        if (op.kind == 'a' && t == asked[static_cast<size_t>(op.node)]) t->localToWorldMatrix();
      }
    }
    for (int i = 0; i < kCount; ++i)
      EXPECT_EQ(std::memcmp(&asked[static_cast<size_t>(i)]->localToWorldMatrix(),
                            &twin[static_cast<size_t>(i)]->localToWorldMatrix(), sizeof(Mat4)),
                0)
          << "bone " << i;
  }
}

// A moved transform's position is read without making its matrix; read either way it must be
// the very bits of the matrix's translation (the physics and the dumps see one, the renderers
// the other). A chain of three under awkward turns, uneven scales and far offsets, moved in
// different places, each asked for its position first and its matrix after.
TEST(Transform, APositionAskedBeforeTheMatrixHasTheMatrixsBits) {
  const struct {
    const char* what;
    int moved;   // which of root, middle, leaf was moved last
    bool kept;   // the chain's matrices were all made before the move
  } cases[] = {
      {"the root moved", 0, true},
      {"the middle turned and grown under a kept root", 1, true},
      {"the leaf moved under kept ancestors", 2, true},
      {"nothing made yet: every ancestor waits too", 2, false},
  };
  const Vec3 offsets[] = {{1234.567f, -0.1f, 3e-4f}, {-0.0f, 0.0f, -0.0f}, {0.3f, 0.7f, -1e5f}};
  for (const auto& c : cases)
    for (const Vec3& offset : offsets)
      for (int asked = 0; asked < 3; ++asked) {
        SCOPED_TRACE(std::string(c.what) + ", offset " + std::to_string(offset.x) + ", link " + std::to_string(asked));
        World w;
        Transform* chain[3];
        for (int i = 0; i < 3; ++i) {
          chain[i] = &w.createObject("Link", i ? chain[i - 1] : nullptr).transform();
          chain[i]->setLocalPosition(Vec3(1e3f, -7.1f, 0.3f) * float(i + 1));
          chain[i]->setLocalRotation(math::euler(33.0f * float(i + 1), 71.0f, -12.0f * float(i)));
          chain[i]->setLocalScale(Vec3(1.7f, 0.3f, 2.9f) / float(i + 1));
        }
        if (c.kept)
          for (Transform* t : chain) t->localToWorldMatrix();
        Transform& moved = *chain[c.moved];
        moved.setLocalPosition(offset);
        if (c.moved == 1) {
          moved.setLocalRotation(math::euler(-81, 13, 170));
          moved.setLocalScale(Vec3(0.11f, 3.3f, 1.0f));
        }
        const Vec3 p = chain[asked]->position();
        const Vec3 m = Vec3(chain[asked]->localToWorldMatrix()[3]);
        EXPECT_EQ(std::memcmp(&p, &m, sizeof(Vec3)), 0) << p.x << " " << p.y << " " << p.z << " against " << m.x
                                                       << " " << m.y << " " << m.z;
      }
}

// What keeps a copy of a world pose hears of every move at or above it, once per take.
TEST(Transform, TheMovedListHandsOutTheWatchersBelowEachMove) {
  World w;
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B", &a.transform());
  GameObject& c = w.createObject("C", &b.transform());
  GameObject& other = w.createObject("Other");
  struct Named : TransformWatcher {
    std::string name;
  } onB, onC, onD;
  onB.name = "B";
  onC.name = "C";
  onD.name = "D";
  GameObject* d = nullptr;
  b.transform().watch(onB);
  c.transform().watch(onC);
  auto take = [&] {
    std::vector<TransformWatcher*> out;
    w.takeMovedWatchers(out);
    std::multiset<std::string> names;
    for (TransformWatcher* x : out) names.insert(static_cast<Named*>(x)->name);
    return names;
  };
  take();
  using Names = std::multiset<std::string>;
  struct Step {
    const char* what;
    std::function<void()> change;
    Names expected;
  } steps[] = {
      {"nothing moved", [] {}, {}},
      {"an object with no watcher below moved", [&] { other.transform().setPosition(Vec3(1, 0, 0)); }, {}},
      {"the grandparent moved", [&] { a.transform().setPosition(Vec3(2, 0, 0)); }, {"B", "C"}},
      {"moved three times", [&] {
         for (int i = 0; i < 3; ++i) c.transform().setLocalPosition(Vec3(0, float(i), 0));
       }, {"C"}},
      {"moved again after a take", [&] { c.transform().setLocalPosition(Vec3(0, 5, 0)); }, {"C"}},
      {"re-parented", [&] { b.transform().setParent(&other.transform()); }, {"B", "C"}},
      {"the new parent moved", [&] { other.transform().setPosition(Vec3(3, 0, 0)); }, {"B", "C"}},
      {"a watcher taken off", [&] {
         c.transform().unwatch(onC);
         other.transform().setPosition(Vec3(4, 0, 0));
       }, {"B"}},
      {"moved, then destroyed", [&] {
         c.transform().watch(onC);
         c.transform().setLocalPosition(Vec3(0, 6, 0));
         c.transform().unwatch(onC);
         w.destroy(c);
         w.step(0.0f);
         // A new object may take the gone one's memory: it has not moved.
         d = &w.createObject("D");
         d->transform().watch(onD);
       }, {}},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(take(), s.expected) << s.what;
  }
  b.transform().unwatch(onB);
  d->transform().unwatch(onD);
}

}  // namespace
}  // namespace vorn
