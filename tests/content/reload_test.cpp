// Loading "Scene 01" again and again: what the old scene alone used is freed each time, so the
// count of live resources comes back to the same number.
#include <gtest/gtest.h>

#include "content/assets/logo_textures.h"
#include "content/game_world.h"
#include "content/prefabs/effects.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

using Counts = std::vector<std::pair<std::string, size_t>>;

TEST(Reload, TenLoadsOfSceneOneComeBackToTheSameLiveResources) {
  testing::GameWorld g;
  ASSERT_TRUE(g.loadScene());
  g.frames(10);
  const Counts settled = g.world.liveResources();
  for (int load = 2; load <= 10; ++load) {
    // Play a little: a hit effect plays its sound, which is already made (the sounds come with
    // the content, so no frame of play makes one), and the effect's copy goes with the scene.
    const size_t before = g.world.liveResourceCount();
    g.world.instantiate(content::kHitFxTemplate, Vec3(0, 1, 5));
    g.frames(2);
    EXPECT_EQ(g.world.liveResourceCount(), before) << "load " << load;
    ASSERT_TRUE(g.world.loadScene(content::kSceneName));
    g.frames(10);
    EXPECT_EQ(g.world.liveResources(), settled) << "after load " << load;
  }
  EXPECT_TRUE(g.world.asset<Texture>(content::kLogoTexture)) << "the overlay's badge, still in use";
}

TEST(Reload, TheBadgeIsFreedWithTheLastOverlayAndMadeAgainForTheNext) {
  testing::GameWorld g;
  g.world.registerScene("Bare", [](World& w) { w.createObject("Nothing"); });
  ASSERT_TRUE(g.loadScene());
  std::weak_ptr<Texture> badge = g.world.asset<Texture>(content::kLogoTexture);
  ASSERT_FALSE(badge.expired());
  ASSERT_TRUE(g.world.loadSceneNow("Bare"));
  EXPECT_TRUE(badge.expired()) << "nothing uses it in a scene with no overlay";
  ASSERT_TRUE(g.loadScene());
  EXPECT_TRUE(g.world.asset<Texture>(content::kLogoTexture)) << "loaded again by its path";
}

}  // namespace
}  // namespace vorn
