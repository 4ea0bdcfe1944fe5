// A short street for the traversal tests: the ground, one building to the hero's right (its street
// face at x = 5, 50 high), the hero and the in-game controls wired as "Scene 01" wires them.
// Nothing else: no gang, no arenas, so one behaviour is seen at a time.
#pragma once
#include <gtest/gtest.h>

#include "game/shared/button_manager.h"
#include "game/shared/my_button.h"
#include "game/traversal/grappling_gun.h"
#include "game/traversal/wall_run_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/core/field_json.h"
#include "platform/core/scene_file.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/rigidbody.h"
#include "content/game_world.h"

namespace vorn::testing {

inline constexpr const char* kStreetScene = R"({
  "scene": "Street",
  "layers": {"Player": 8, "Buildings": 9, "Enemy": 11},
  "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "scale": [200, 1, 200], "components": [{"type": "BoxCollider"}]},
    {"name": "Building", "layer": "Buildings", "position": [15, 25, 0], "scale": [20, 50, 60],
     "components": [{"type": "BoxCollider"}]},
    {"name": "EnemyHolder"},
    {"template": "UI/Canvas"},
    {"template": "Hero", "children": [{"name": "PlayerData/HeroModel", "components": [
      {"type": "GrapplingGun", "fields": {"btn": "Canvas/In_GameControls/Swing"}},
      {"type": "WallRunCtrl", "fields": {"joystick": "Canvas/In_GameControls/Joystick"}}]}]}
  ]})";

class StreetScene : public ::testing::Test {
 protected:
  static constexpr float kWallFace = 5;

  void SetUp() override {
    registerSceneFile(g.world, SceneFile::parse("street.json", kStreetScene));
    ASSERT_TRUE(g.world.loadSceneNow("Street"));
    g.frames(2);
  }

  GameObject& hero() { return g.find("Player"); }
  GameObject& heroModel() { return g.find("Player/PlayerData/HeroModel"); }
  Animator& heroAnim() { return *heroModel().getComponent<Animator>(); }
  GrapplingGun& gun() { return *heroModel().getComponent<GrapplingGun>(); }
  WallRunCtrl& wallRun() { return *heroModel().getComponent<WallRunCtrl>(); }
  Rigidbody& body() { return *hero().getComponent<Rigidbody>(); }
  WalkerController& walker() { return *hero().getComponent<WalkerController>(); }
  GameObject& swingButton() { return g.find("Canvas/In_GameControls/Swing"); }
  ButtonManager& buttons() { return *ButtonManager::find(g.world); }
  MyButton& swing() { return *swingButton().getComponent<MyButton>(); }
  // A field of a component as the dump shows it (private ones included).
  template <class T>
  nlohmann::json field(T& c, const char* name) {
    return *readField(c, name);
  }

  // Holds the hero in the air at `p`, its height frozen, and lets the walker see it airborne.
  void hover(const Vec3& p) {
    body().setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    hero().transform().setPosition(p);
    g.frames(3);
  }
  // Lets go of the hold, so the hero falls again.
  void unfreeze() { body().setConstraints(RigidbodyConstraints::FreezeRotation); }

  GameWorld g;
};

}  // namespace vorn::testing
