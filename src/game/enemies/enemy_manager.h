// One fight arena: a sphere trigger that waits (tagged "FightArena") until the hero walks in,
// then spawns its gang, hides the other arenas and shows the entry banner. Clearing the gang with
// the hero inside pays 1 to 4 money, heals the hero by 2 and ends the arena; walking out pauses
// the gang and starts the banner's countdown, whose lapse fails it.
//
// An arena ends once (won or failed): it reports to its manager and pays at most once, and a
// later entry into an ended arena only stops the countdown, so it can never hide the next batch. A lapsed countdown fails an
// arena whose fight is on before any other.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class HealthScript;
class ManagerFight;
class MissionGiver;
class MoneyControl;
class SphereCollider;

class EnemyManager : public Component {
  VORN_COMPONENT(EnemyManager)

 public:
  static constexpr float kSpawnStep = 6;     // each enemy stands up to this far (x and z) from the last
  static constexpr int kLeastPay = 1;        // a win pays kLeastPay .. kMostPay - 1
  static constexpr int kMostPay = 5;
  static constexpr float kHeal = 2;
  static constexpr float kHealBelow = 245;
  static constexpr float kRemoveAfter = 1;
  static constexpr const char* kFailedText = "Mission Failed";

  void onCreate() override;
  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void lateUpdate() override { WrongEndGame(); }
  void reflect(Reflector& r) override;

  void SpawnEnemy();
  void CheckHealth();
  void endGame();
  void WrongEndGame();
  void AreanDefault();
  void ArenaInPlay();
  void PauseEnemy();
  void mfCounter();
  void loadAds();
  void InterAds();
  // The ad's closed callback: one log line, nothing else.
  static void InterstitialClosed(const std::string& advertiser);

  bool ended() const { return !finish; }
  bool firstTimeEnter() const { return FirstTimeEnter; }

  std::string MissinEnterText = "Fight the Enemies";
  std::string MissionOutText = "Come Back And Save The City in ";
  std::string MissonOverText = "Mission Passed";
  Ref<MissionGiver> mission;
  Ref<HealthScript> healthScript;
  std::vector<std::string> EnemyPrefabList;
  std::vector<ObjectRef> EnemyList;
  std::vector<ObjectRef> places;
  Ref<ManagerFight> mf;
  bool adsBool = false;

 private:
  static bool isHero(const Collider& c);
  // Entered and not yet ended.
  bool fighting() const;
  bool otherFightLive() const;
  void firstEntry();
  void laterEntry();
  // Asks for this arena's removal and shows how it ended.
  void closeArena(const std::string& bannerText);

  bool FirstTimeEnter = true;
  Ref<SphereCollider> collidersp;
  bool finish = true;
  Ref<MoneyControl> moneyControl;
};

}  // namespace vorn
