// The street fight (tests/scenarios/street_fight.json: a street with the hero, the canvas and a
// gang of three thugs, standing in for "Scene 01") loaded for a test, with handles on the hero,
// the gang and the controls. The gang can be parked far away with its chase switched off, so
// one behaviour is seen at a time.
#pragma once
#include <gtest/gtest.h>

#include "game/enemies/enemy_movement.h"
#include "game/shared/button_manager.h"
#include "platform/animation/animator.h"
#include "content/game_world.h"

namespace vorn::testing {

class FightScene : public ::testing::Test {
 protected:
  static constexpr const char* kStreetFight = "tests/scenarios/street_fight.json";

  void SetUp() override {
    g.useSceneFile(kStreetFight);
    ASSERT_TRUE(g.loadScene());
    g.frames(1);
  }

  GameObject& hero() { return g.find("Player"); }
  GameObject& heroModel() { return g.find("Player/PlayerData/HeroModel"); }
  Animator& heroAnim() { return *heroModel().getComponent<Animator>(); }
  GameObject& thug(int i) { return g.find("Thug " + std::to_string(i)); }
  GameObject& thugModel(int i) { return thug(i).transform().find("ThugModel")->gameObject(); }
  Animator& thugAnim(int i) { return *thugModel(i).getComponent<Animator>(); }
  ButtonManager& buttons() { return *ButtonManager::find(g.world); }

  // Chase off and far up the street.
  void park(int i) {
    thug(i).getComponent<EnemyMovement>()->setEnabled(false);
    thug(i).transform().setPosition(Vec3(-40.0f - 4.0f * i, 0, 120));
  }
  void parkGang() {
    for (int i = 1; i <= 3; ++i) park(i);
  }

  GameWorld g;
};

}  // namespace vorn::testing
