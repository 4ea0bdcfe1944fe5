// Resources loaded by path: made at their first use, freed once nothing holds them (after a
// scene load, or when asked), and made afresh at the next use; module caches go along.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/core.h"

namespace vorn {
namespace {

// `serial` tells which load made a sheet, so a kept one and a fresh one can be told apart.
struct Sheet {
  int serial;
};

// A component holding a resource, as a renderer or a sound source would.
class Holder : public Component {
  VORN_COMPONENT(Holder)
 public:
  std::shared_ptr<Sheet> sheet;
};

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    // The count goes up before it is stored, so the first load gives serial 1 and the next gives
    // 2. The sheet added below has 100, which no load in these tests reaches.
    world.addAssetLoader<Sheet>("sheets/a", [this] { return std::make_shared<Sheet>(Sheet{++loads}); });
    world.addAsset<Sheet>("sheets/kept", std::make_shared<Sheet>(Sheet{100}));
  }
  size_t live(const std::string& kind) {
    for (auto& [k, n] : world.liveResources())
      if (k == kind) return n;
    // A kind the world does not list counts as none, as happens once its cache has been removed.
    return 0;
  }
  World world;
  int loads = 0;
};

TEST_F(Resources, LoadedAtFirstUseFreedWhenUnheldAndLoadedAfreshAfter) {
  EXPECT_TRUE(world.hasAsset<Sheet>("sheets/a"));
  EXPECT_EQ(loads, 0) << "nothing is made before it is used";
  EXPECT_EQ(live("assets"), 1u) << "only the one added for good";
  auto first = world.asset<Sheet>("sheets/a");
  EXPECT_EQ(first->serial, 1);
  EXPECT_EQ(world.asset<Sheet>("sheets/a"), first) << "loaded once";
  EXPECT_EQ(world.releaseUnusedResources(), 0u) << "held by someone";
  EXPECT_EQ(live("assets"), 2u);
  // The world's own copy is now the last one, which is what makes the sheet unused.
  first.reset();
  EXPECT_EQ(world.releaseUnusedResources(), 1u);
  EXPECT_EQ(live("assets"), 1u) << "an asset added for good stays";
  EXPECT_EQ(world.asset<Sheet>("sheets/kept")->serial, 100);
  EXPECT_EQ(world.asset<Sheet>("sheets/a")->serial, 2) << "made afresh";
  EXPECT_EQ(world.asset<Sheet>("sheets/none"), nullptr);
}

TEST_F(Resources, ASceneLoadFreesWhatOnlyTheOldSceneUsed) {
  world.registerScene("Uses", [](World& w) {
    w.createObject("User").addComponent<Holder>().sheet = w.asset<Sheet>("sheets/a");
  });
  world.registerScene("Empty", [](World& w) { w.createObject("Nothing"); });
  ASSERT_TRUE(world.loadSceneNow("Uses"));
  // Loading the same scene again swaps one Holder for another. Were unused resources freed before
  // the new Holder took the sheet, `loads` would reach 2 here.
  ASSERT_TRUE(world.loadSceneNow("Uses"));
  EXPECT_EQ(loads, 1) << "the new scene took it over before anything was freed";
  EXPECT_EQ(live("assets"), 2u);
  ASSERT_TRUE(world.loadSceneNow("Empty"));
  EXPECT_EQ(live("assets"), 1u);
  ASSERT_TRUE(world.loadSceneNow("Uses"));
  EXPECT_EQ(loads, 2);
}

TEST_F(Resources, ModuleCachesAreCountedAndReleasedAfterTheAssets) {
  // Weak, so that watching the sheet does not keep it in use.
  std::weak_ptr<Sheet> watched;
  size_t copies = 3;
  bool sawAssetGone = false;
  int id = world.addResourceCache({"copies", [&] { return copies; }, [&] {
                                     sawAssetGone = watched.expired();
                                     copies = 1;
                                     return size_t(2);
                                   }});
  // The returned pointer dies with this statement, so the world alone holds the sheet afterwards.
  watched = world.asset<Sheet>("sheets/a");
  EXPECT_EQ(live("copies"), 3u);
  EXPECT_EQ(world.liveResourceCount(), 2u + live("templates") + 3u);
  // One sheet freed plus the two that the cache reports make 3.
  EXPECT_EQ(world.releaseUnusedResources(), 3u);
  EXPECT_TRUE(sawAssetGone) << "a cache sees the world's own copy already gone";
  EXPECT_EQ(live("copies"), 1u);
  // The cache's functions refer to locals of this test, while the world lives on until the fixture
  // is destroyed.
  world.removeResourceCache(id);
  EXPECT_EQ(live("copies"), 0u);
  EXPECT_EQ(world.releaseUnusedResources(), 0u);
}

}  // namespace
}  // namespace vorn
