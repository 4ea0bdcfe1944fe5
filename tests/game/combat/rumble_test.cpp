// Rumble in the player's hand: a landed blow, a blow taken and the hero's end each ask the
// haptics for their rumble; the setting silences all of them; a blow that finds nobody, or one
// on a body already dead, asks for nothing.
#include <gtest/gtest.h>

#include <memory>

#include "content/fight_scene.h"
#include "content/prefabs/templates.h"
#include "game/combat/attack_universal.h"
#include "game/combat/health_script.h"
#include "game/shared/comfort_settings.h"
#include "game/shared/rumble.h"
#include "platform/haptics/haptics.h"
#include "platform/haptics/recording_haptics.h"

namespace vorn {
namespace {

class Rumbles : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.world.service<Haptics>()->setBackend(haptics);
    GameObject& obj = g.world.createObject("TestPoint");
    obj.transform().setPosition(kPoint);
    point = &obj.addComponent<AttackUniversal>();
    obj.setActive(false);
    g.frames(2);
  }
  // The point as one of the hero's (on the enemies) or an enemy's (on the hero).
  void arm(bool heroBlow, const char* tag = "Untagged") {
    point->is_Player = heroBlow;
    point->is_Enemy = !heroBlow;
    point->damage = 10;
    point->collisionLayer = layerBit(heroBlow ? content::kEnemyLayer : content::kPlayerLayer);
    point->gameObject().setTag(tag);
  }
  void strike() {
    point->gameObject().setActive(true);
    g.frames(1);
  }
  // The street afresh for the next case, nothing asked yet.
  void restage() {
    SetUp();
    haptics->requests.clear();
  }
  void placeInReach(GameObject& body) { body.transform().setPosition(kPoint + Vec3(0, -1, 0.3f)); }

  const Vec3 kPoint{0, 1, 20};
  AttackUniversal* point = nullptr;
  std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

TEST_F(Rumbles, EachBlowAsksForItsRumbleUnlessTheSettingIsOff) {
  struct Case {
    const char* what;
    bool heroBlow;
    const char* tag;
    float targetHealth;  // before the 10 points of the blow
    RumbleKind expected;
  } cases[] = {
      {"a landed blow", true, "Untagged", 100, RumbleKind::Blow},
      {"a knock-down blow", true, "LeftArm", 100, RumbleKind::KnockDownBlow},
      {"a blow that kills", true, "Untagged", 5, RumbleKind::Blow},
      {"the hero hurt", false, "Untagged", 250, RumbleKind::HeroHurt},
      {"the hero's end", false, "Untagged", 8, RumbleKind::HeroDown},
  };
  for (bool on : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (on ? ", rumble on" : ", rumble off"));
      restage();
      ComfortSettings::of(g.world).setRumble(on);
      GameObject& target = c.heroBlow ? thug(1) : hero();
      placeInReach(target);
      target.getComponent<HealthScript>()->health = c.targetHealth;
      arm(c.heroBlow, c.tag);
      g.frames(2);
      strike();
      ASSERT_LT(target.getComponent<HealthScript>()->health, c.targetHealth) << "the blow did not land";
      if (!on) {
        EXPECT_TRUE(haptics->requests.empty());
        continue;
      }
      ASSERT_EQ(haptics->requests.size(), 1u);
      RumbleShape s = rumbleShape(c.expected);
      EXPECT_FLOAT_EQ(haptics->requests[0].strength, s.strength);
      EXPECT_FLOAT_EQ(haptics->requests[0].seconds, s.seconds);
    }
  }
}

TEST_F(Rumbles, NoBodyInReachOrAnAlreadyDeadOneAsksForNothing) {
  arm(true);
  strike();  // nobody there
  EXPECT_TRUE(haptics->requests.empty());
  HealthScript& h = *thug(1).getComponent<HealthScript>();
  h.health = 1;
  h.characterDied = true;
  h.ApplyDamage(10, false);
  EXPECT_TRUE(haptics->requests.empty());
}

}  // namespace
}  // namespace vorn
