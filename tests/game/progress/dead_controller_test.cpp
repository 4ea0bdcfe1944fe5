// The dead dialog's restart: time runs again, the dialog hides and the scene starts afresh.
#include <gtest/gtest.h>

#include "game/progress/dead_controller.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

class Restart : public testing::FightScene {};

TEST_F(Restart, RestartsTheSceneWithTimeRunning) {
  GameObject& dialog = *buttons().Deaddialog;
  dialog.setActive(true);
  thug(1).transform().setPosition(Vec3(30, 0, 60));
  g.world.setTimeScale(0);
  auto* restart = dialog.transform().find("Panel/Restart")->gameObject().getComponent<DeadController>();
  ASSERT_NE(restart, nullptr);
  restart->On_Restart();
  EXPECT_EQ(g.world.timeScale(), 1.0f);
  EXPECT_FALSE(restart->gameObject().activeSelf());
  g.frames(1);  // the load happens at the end of the frame
  EXPECT_EQ(g.world.sceneName(), "Scene 01");
  EXPECT_FALSE(buttons().Deaddialog->activeSelf());
  EXPECT_TRUE(buttons().Deaddialog->transform().find("Panel/Restart")->gameObject().activeSelf());
  EXPECT_LT(thug(1).transform().position().z, 20.0f);  // a fresh gang
}

}  // namespace
}  // namespace vorn
