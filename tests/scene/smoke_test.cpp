/*
 * Loads the scene, steps it 120 frames and prints the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "scene/game_world.h"

TEST(Smoke, Runs) {
  vorn::testing::GameWorld g;
  ASSERT_TRUE(g.loadScene());
  g.frames(120);
  for (auto& l : vorn::Log::lines()) std::printf("%s\n", l.c_str());
}
