#include "platform/core/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_json.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace vorn::detail {
namespace {

bool aligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

TEST(Pool, AFreedBlockGoesToTheNextBlockOfItsClassAndNoOther) {
  // Each case: the size freed, a size that must get that block back (same class), and a
  // larger one that must not (the block would be too small for it).
  struct Case {
    std::size_t freed, sameClass, tooBig;
  };
  const Case cases[] = {
      {1, 16, 17},             // the smallest class
      {17, 32, 33},            // 16-byte steps
      {1000, 1008, 1009},      // the last small class, then the first large one
      {1009, 1024, 1025},      // 1 KiB blocks
      {1500, 2048, 2049},      // powers of two from there
      {40000, 65536, 65537},   // the largest pooled class; beyond it, the heap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freed);
    void* p = poolAllocate(c.freed);
    ASSERT_TRUE(aligned16(p));
    std::memset(p, 0xab, c.freed);
    poolFree(p, c.freed);
    void* q = poolAllocate(c.sameClass);
    EXPECT_EQ(q, p);
    std::memset(q, 0xcd, c.sameClass);  // the whole size is the block's
    poolFree(q, c.sameClass);
    void* r = poolAllocate(c.tooBig);
    EXPECT_NE(r, p);
    EXPECT_TRUE(aligned16(r));
    std::memset(r, 0xef, c.tooBig);
    poolFree(r, c.tooBig);
    EXPECT_EQ(poolAllocate(c.freed), p);  // still kept for its own class
    poolFree(p, c.freed);
  }
}

// Objects are laid out for a cache line each (their type says so): whatever else the pools hand
// out between them, and after some are freed and their blocks handed out again, each must start
// on one, or the type's alignment is a lie the compiler may rely on.
TEST(Pool, ObjectsStartOnTheAlignmentTheirTypeAsksFor) {
  static_assert(alignof(GameObject) == 64);
  World w;
  std::vector<GameObject*> kept, gone;
  std::vector<std::pair<void*, std::size_t>> between;
  for (int i = 0; i < 700; ++i) {
    (i % 3 ? kept : gone).push_back(&w.createObject("O"));
    const std::size_t size = 16 + static_cast<std::size_t>(i % 37) * 24;
    between.emplace_back(poolAllocate(size), size);
  }
  for (GameObject* o : gone) w.destroy(*o);
  w.step(0.02f);  // destroyed at the frame's end: their blocks go back to the pools
  for (int i = 0; i < 300; ++i) kept.push_back(&w.createObject("Again"));
  for (GameObject* o : kept) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(o) % alignof(GameObject), 0u) << o->name();
  for (auto [p, size] : between) poolFree(p, size);
}

TEST(Pool, PooledVectorsGrowAndShrinkThroughEveryClass) {
  std::vector<std::uint32_t, PoolAllocator<std::uint32_t>> v;
  for (std::uint32_t i = 0; i < 40000; ++i) v.push_back(i);  // up through the heap's sizes
  for (std::uint32_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], i);
  v.resize(10);
  v.shrink_to_fit();
  EXPECT_EQ(v.back(), 9u);
}

class Lists : public Component {
  VORN_COMPONENT(Lists)

 public:
  std::vector<ObjectRef, PoolAllocator<ObjectRef>> pooled;
  std::vector<ObjectRef> plain;
  void reflect(Reflector& r) override {
    r.field("pooled", pooled);
    r.field("plain", plain);
  }
};

TEST(Pool, APooledListOfObjectsReadsAndWritesAsAPlainOne) {
  World world;
  world.createObject("A");
  world.createObject("B");
  Lists& lists = world.createObject("Holder").addComponent<Lists>();
  const auto paths = nlohmann::json::parse(R"(["B", "A", null])");
  WorldResolver resolver(world);
  EXPECT_TRUE(writeFields(lists, {{"pooled", paths}, {"plain", paths}}, &resolver).empty());
  ASSERT_EQ(lists.pooled.size(), 3u);
  EXPECT_EQ(lists.pooled[0], lists.plain[0]);
  EXPECT_EQ(lists.pooled[1], world.find("A")->ref());
  const nlohmann::json read = fieldsToJson(lists);
  EXPECT_EQ(read["pooled"], read["plain"]);
  EXPECT_EQ(read["pooled"][0], "B");
}

}  // namespace
}  // namespace vorn::detail
