// The hero's camera in "Scene 01": never inside a building or under the street, wherever the
// player turns it, backed against a wall, in an alley corner, or rushing past the buildings.
#include <gtest/gtest.h>

#include "content/game_world.h"
#include "content/prefabs/templates.h"
#include "platform/movement/third_person_camera_controller.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vorn {
namespace {

// "Scene 01"'s street with its buildings and no one else (the swing scenarios' street).
class CameraRig : public ::testing::Test {
 protected:
  void SetUp() override {
    g.useSceneFile("tests/scenarios/swing_street.json");
    ASSERT_TRUE(g.world.loadSceneNow("Swing Street"));
    g.frames(3);
  }
  GameObject& hero() { return g.find("Player"); }
  testing::GameWorld g;
  ThirdPersonCameraController& rig() { return *g.find("Player/CameraRig").getComponent<ThirdPersonCameraController>(); }
  Vec3 camera() { return g.find("Player/CameraRig/Main Camera").transform().position(); }
  // Whether the camera's near plane would cut into a wall or the ground.
  bool cameraInsideSomething() {
    const uint32_t solid = layerBit(0) | layerBit(content::kBuildingsLayer);
    return g.world.service<Physics>()->checkSphere(camera(), 0.22f, solid, QueryTriggers::Ignore);
  }
  void stand(Vec3 at) {
    hero().getComponent<Rigidbody>()->setVelocity(Vec3(0));
    hero().transform().setPosition(at);
  }
};

TEST_F(CameraRig, NeverInsideAWallWhereverThePlayerTurnsIt) {
  struct Spot {
    const char* what;
    Vec3 at;
  } spots[] = {
      {"in the street", {0, 0, 0}},
      {"back against a building", {-12.6f, 0, 2}},
      {"in an alley corner", {-13.8f, 0, 12.7f}},
      {"deep in the alley", {-25, 0, 14.5f}},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.what);
    stand(s.at);
    g.frames(3);
    int pulledIn = 0;
    for (float pitch : {-20.0f, 10.0f, 45.0f})
      for (int yaw = 0; yaw < 360; yaw += 15) {
        rig().setRotationAngles(static_cast<float>(yaw), pitch);
        g.frames(1);
        ASSERT_FALSE(cameraInsideSomething()) << "yaw " << yaw << " pitch " << pitch;
        pulledIn += rig().cameraDistance() < rig().wantedDistance() - 0.5f ? 1 : 0;
      }
    if (std::string(s.what) != "in the street") {
      EXPECT_GT(pulledIn, 0);  // the walls were in the way
    }
  }
}

TEST_F(CameraRig, NeverInsideAWallWhileRushingPastTheBuildings) {
  // Thirty metres a second along the building fronts, as a swing goes, turning as it goes.
  hero().getComponent<WalkerController>()->setEnabled(false);
  for (int f = 0; f < 240; ++f) {
    float z = -30.0f + 0.5f * static_cast<float>(f);
    stand({-11.8f, 3.0f + 2.5f * std::sin(static_cast<float>(f) * 0.05f), z});
    rig().setRotationAngles(static_cast<float>(f * 3 % 360), 5);
    g.frames(1);
    ASSERT_FALSE(cameraInsideSomething()) << "frame " << f;
  }
}

}  // namespace
}  // namespace vorn
