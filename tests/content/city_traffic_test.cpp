// The city's traffic as a player meets it in "Scene 01": while the camera turns round and the
// hero walks a block, cars come and go only where the camera cannot see them (or far off in the
// haze, where a whole wave is switched), and there are never more of them than markers in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/game_world.h"
#include "game/traffic/wave_system.h"
#include "platform/movement/camera_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/desktop_controls.h"

namespace vorn {
namespace {

class CityTraffic : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(g.loadSceneAndPlay()); }

  // Where a car is and whether the main camera's view takes in any of it.
  struct Sighting {
    Vec3 position;
    bool inView;
  };
  std::map<uint64_t, Sighting> look() {
    Camera* cam = Camera::main(g.world);
    Frustum f = cam->frustum();
    std::map<uint64_t, Sighting> out;
    for (GameObject* car : g.world.findAllWithTag("Ped")) {
      bool seen = false;
      for (Renderer* r : car->getComponentsInChildren<Renderer>()) seen = seen || f.intersects(r->bounds());
      HandleId id = car->handleId();
      out[(static_cast<uint64_t>(id.index) << 32) | id.generation] = {car->transform().position(), seen};
    }
    return out;
  }
  int markersInView() {
    int n = 0;
    for (GameObject* m : g.world.findAllWithTag("WayPoint")) n += m->getComponent<WaveSystem>()->isViewinScene;
    return n;
  }
  float fromCamera(Vec3 p) { return glm::distance(p, Camera::main(g.world)->transform().position()); }

  // Runs `frames` frames, checking every car that turns up or goes away.
  void watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      g.frames(1);
      auto now = look();
      for (auto& [id, s] : now)
        if (!seen_.count(id) && s.inView) {
          ++inViewArrivals_;
          nearestInViewArrival_ = std::min(nearestInViewArrival_, fromCamera(s.position));
        }
      for (auto& [id, s] : seen_)
        if (!now.count(id) && s.inView) {
          ++inViewDepartures_;
          nearestInViewDeparture_ = std::min(nearestInViewDeparture_, fromCamera(s.position));
        }
      seen_ = std::move(now);
      cars_ = std::max(cars_, static_cast<int>(seen_.size()));
      ASSERT_LE(static_cast<int>(seen_.size()), markersInView()) << "frame " << i;
    }
  }

  testing::GameWorld g;
  std::map<uint64_t, Sighting> seen_;
  int inViewArrivals_ = 0, inViewDepartures_ = 0, cars_ = 0;
  float nearestInViewArrival_ = 1e9f, nearestInViewDeparture_ = 1e9f;
};

TEST_F(CityTraffic, CarsComeAndGoOutOfSightWhileTheCameraTurnsAndTheHeroWalksABlock) {
  CameraController& rig = *g.find("Player/CameraRig").getComponent<CameraController>();
  g.frames(2);
  seen_ = look();
  ASSERT_GT(seen_.size(), 10u) << "the street has traffic from the start";
  // The camera turns right round at a brisk 90 degrees a second, looking along the streets and
  // across them, its pitch swaying.
  for (int frame = 0; frame < 240; ++frame) {
    rig.setRotationAngles(static_cast<float>(frame) * 1.5f, 16.0f + 6.0f * std::sin(static_cast<float>(frame) * 0.05f));
    watch(1);
  }
  // Then the hero walks north a whole block with the camera behind him.
  rig.setRotationAngles(0, 15);
  g.world.service<DesktopControls>()->setScriptedJoystick(Vec2(0, 1));
  watch(600);
  EXPECT_GT(g.find("Player").transform().position().z, 60.0f);
  EXPECT_GT(cars_, 10);
  // Only a wave switching far off shows a car come or go, deep in the haze (it starts at 40 m).
  EXPECT_GT(nearestInViewDeparture_, 110.0f) << inViewDepartures_ << " cars went in view";
  EXPECT_GT(nearestInViewArrival_, 110.0f) << inViewArrivals_ << " cars came in view";
}

}  // namespace
}  // namespace vorn
