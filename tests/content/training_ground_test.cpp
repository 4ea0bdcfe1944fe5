// The training ground holds every part it is there to show, each on an object of its own.
#include <gtest/gtest.h>

#include <string>

#include "content/game_world.h"

namespace vorn {
namespace {

TEST(TrainingGround, EveryPartStandsOnAnObject) {
  testing::GameWorld g;
  ASSERT_TRUE(g.world.loadSceneNow("Training Ground"));
  g.frames(2);
  const char* parts[] = {"ClimbScript",         "PlayerController", "Pmovement",       "Player",
                         "Logo",                "AnimationController", "AnimationSpider", "universalattack",
                         "AttackController",    "EnemyCollision",   "EnemyAI"};
  for (const char* type : parts) {
    int found = 0;
    g.world.visit([&](GameObject& o) {
      found += o.getComponent(type) != nullptr;
      return true;
    });
    EXPECT_GT(found, 0) << type;
  }
  EXPECT_EQ(g.world.sceneName(), "Training Ground");
  EXPECT_TRUE(g.world.findPath("Spots/swingForce Spot")) << "kept for the swing thrust";
  EXPECT_TRUE(g.world.findPath("Spots/GetCameraFacing Spot")) << "kept for the camera helper";
}

}  // namespace
}  // namespace vorn
