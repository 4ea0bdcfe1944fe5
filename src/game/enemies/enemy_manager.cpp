/*
 * Runs one arena's fight from the hero's contacts with its trigger: the first entry spawns the
 * gang, staying inside checks for a win, leaving pauses the gang, and lateUpdate() looks for a
 * lapsed countdown. FirstTimeEnter and finish hold the state: waiting while both are true,
 * fighting once FirstTimeEnter is false, ended once finish is false. A win and a failure both go
 * through mfCounter() and closeArena(), so the manager's count drops once per arena. Banner text
 * and countdown flags are passed through MissionGiver.
 */
#include "game/enemies/enemy_manager.h"

#include "game/combat/health_script.h"
#include "game/enemies/manager_fight.h"
#include "game/progress/mission_giver.h"
#include "game/progress/money_control.h"
#include "platform/ads/ads.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(EnemyManager);

namespace {
// An absent object or component leaves the Ref empty, and its users test it first.
template <class T>
Ref<T> onTagged(World& world, std::string_view tag) {
  GameObject* o = world.findWithTag(tag);
  return o ? Ref<T>(o->getComponent<T>()) : Ref<T>();
}
}  // namespace

void EnemyManager::onCreate() {
  collidersp = gameObject().getComponent<SphereCollider>();
  adsBool = false;
  FirstTimeEnter = true;
}

void EnemyManager::start() {
  mf = gameObject().getComponentInParent<ManagerFight>();
  mission = onTagged<MissionGiver>(world(), "MissionUI");
  healthScript = onTagged<HealthScript>(world(), "Player");
  moneyControl = onTagged<MoneyControl>(world(), "MoneyUI");
}

bool EnemyManager::isHero(const Collider& c) { return c.gameObject().compareTag("Player"); }

void EnemyManager::onTriggerEnter(Collider& other) {
  if (!isHero(other)) return;
  if (!finish) {
    // Ended: it hides nothing and wakes nobody, but coming back still stops the countdown.
    if (MissionGiver* m = mission.get(); m && m->MissionOutside) {
      m->MissionOutside = false;
      m->Restty();
    }
    return;
  }
  if (FirstTimeEnter) {
    firstEntry();
  } else {
    laterEntry();
  }
}

void EnemyManager::firstEntry() {
  SpawnEnemy();
  FirstTimeEnter = false;
  ArenaInPlay();
  if (MissionGiver* m = mission.get()) {
    m->MissionText = MissinEnterText;
    m->MissionStart = true;
  }
  // The gang is instantiated without a parent, so child 0 is the arena's own first child and not
  // an enemy.
  if (transform().childCount() > 0) transform().child(0).gameObject().setActive(false);
  loadAds();
}

// Wakes the paused gang before the next onTriggerStay(), whose CheckHealth() drops inactive
// enemies; a gang left asleep would count as beaten.
void EnemyManager::laterEntry() {
  ArenaInPlay();
  for (const ObjectRef& e : EnemyList)
    if (GameObject* enemy = e.get()) enemy->setActive(true);
  if (MissionGiver* m = mission.get()) {
    m->MissionOutside = false;
    m->Restty();
  }
}

void EnemyManager::onTriggerStay(Collider& other) {
  if (!isHero(other)) return;
  // Pruned first, so the contact that finds the last enemy gone also ends the fight.
  CheckHealth();
  endGame();
}

void EnemyManager::onTriggerExit(Collider& other) {
  if (!isHero(other)) return;
  PauseEnemy();
  if (MissionGiver* m = mission.get()) {
    m->MissionOutside = true;
    m->MissionText = MissionOutText;
  }
  AreanDefault();
}

void EnemyManager::SpawnEnemy() {
  // The trigger's centre is local to the arena and has to become a world point; without the
  // collider the arena's own position serves.
  Vec3 p = collidersp ? transform().transformPoint(collidersp->center()) : transform().position();
  for (const std::string& name : EnemyPrefabList) {
    float a = randomRange(-kSpawnStep, kSpawnStep);
    float b = randomRange(-kSpawnStep, kSpawnStep);
    // Offsets add up from enemy to enemy: with x draws of 4 and then 5, the second one stands 9
    // from the centre in x. The height stays the same.
    p = Vec3(p.x + a, p.y, p.z + b);
    if (GameObject* enemy = world().instantiate(name, p, math::kIdentity)) EnemyList.push_back(enemy->ref());
  }
}

void EnemyManager::CheckHealth() {
  // A removed enemy is as much out of the fight as an inactive one.
  for (size_t i = 0; i < EnemyList.size(); ++i) {
    GameObject* enemy = EnemyList[i].get();
    if (!enemy || !enemy->activeSelf()) EnemyList.erase(EnemyList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void EnemyManager::endGame() {
  // Testing finish keeps an ended arena, still standing until its removal, from paying again while
  // the hero is inside.
  if (!EnemyList.empty() || !finish) return;
  AreanDefault();
  mfCounter();
  closeArena(MissonOverText);
  if (MoneyControl* wallet = moneyControl.get()) wallet->AddMoney(randomRange(kLeastPay, kMostPay));
  // At 244 the hero goes to 246; at 245 nothing is added.
  if (HealthScript* hero = healthScript.get(); hero && hero->health < kHealBelow) hero->health += kHeal;
  InterAds();
}

bool EnemyManager::fighting() const { return !FirstTimeEnter && finish; }

bool EnemyManager::otherFightLive() const {
  bool found = false;
  world().visit([&](GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    const EnemyManager* other = o.getComponent<EnemyManager>();
    found = other && other != this && other->isActiveAndEnabled() && other->fighting();
    // Returning false ends the walk at the first live fight; going on would let a later object
    // overwrite found.
    return !found;
  });
  return found;
}

void EnemyManager::WrongEndGame() {
  MissionGiver* m = mission.get();
  if (!m || !m->MissionOutsideFailed) return;
  // The lapse belongs to a begun fight: an arena that never began (or has ended) leaves it to
  // one that is still on, whatever order the arenas are checked in.
  if (!fighting() && otherFightLive()) return;
  // Backwards, so an erase shifts only entries already handled.
  for (size_t i = EnemyList.size(); i-- > 0;) {
    if (GameObject* enemy = EnemyList[i].get()) world().destroy(*enemy);
    EnemyList.erase(EnemyList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  AreanDefault();
  // An arena that has already ended has left the manager's count. With two counted, a second drop
  // would reach 0 while another arena still runs.
  if (finish) mfCounter();
  // Cleared by the arena that takes the lapse, so that no other arena fails on the same one.
  m->MissionOutsideFailed = false;
  closeArena(kFailedText);
  InterAds();
}

void EnemyManager::closeArena(const std::string& bannerText) {
  world().destroy(gameObject(), kRemoveAfter);
  if (MissionGiver* m = mission.get()) {
    m->MissionOver = true;
    m->MissionText = bannerText;
  }
}

void EnemyManager::AreanDefault() {
  // A remembered arena may have been removed since it was hidden, hence the test.
  for (const ObjectRef& p : places)
    if (GameObject* arena = p.get()) arena->setActive(true);
  gameObject().setTag("FightArena");
}

void EnemyManager::ArenaInPlay() {
  // Untagged first, or the search below would return this arena too and hide it. The list then
  // lets AreanDefault() show the same arenas again.
  gameObject().setTag("Untagged");
  places.clear();
  for (GameObject* arena : world().findAllWithTag("FightArena")) places.push_back(arena->ref());
  for (const ObjectRef& p : places) p->setActive(false);
}

void EnemyManager::PauseEnemy() {
  for (const ObjectRef& e : EnemyList)
    if (GameObject* enemy = e.get(); enemy && enemy->activeSelf()) enemy->setActive(false);
}

// Once out_play reaches zero ManagerFight places the next batch; clearing finish bars a second
// report from this arena.
void EnemyManager::mfCounter() {
  if (ManagerFight* m = mf.get()) m->out_play -= 1;
  finish = false;
}

void EnemyManager::loadAds() { adsBool = true; }

void EnemyManager::InterAds() {
  if (!adsBool) return;
  Ads& ads = Ads::get(world());
  if (ads.interstitialAvailable()) {
    // The arena may be gone when the ad closes; the log line does not need it.
    ads.showInterstitial([](std::string advertiser) { InterstitialClosed(advertiser); });
  }
  // Cleared even when no ad was ready: each loadAds() allows one try.
  adsBool = false;
}

void EnemyManager::InterstitialClosed(const std::string& advertiser) {
  logLine("Interstitial closed from: ", advertiser, " -> Resume Game from Fight Arena");
}

void EnemyManager::reflect(Reflector& r) {
  r.field("MissinEnterText", MissinEnterText);
  r.field("MissionOutText", MissionOutText);
  r.field("MissonOverText", MissonOverText);
  r.field("FirstTimeEnter", FirstTimeEnter);
  r.field("mission", mission);
  r.field("healthScript", healthScript);
  r.field("EnemyPrefabList", EnemyPrefabList);
  r.field("EnemyList", EnemyList);
  r.field("collidersp", collidersp);
  r.field("places", places);
  r.field("mf", mf);
  r.field("finish", finish);
  r.field("moneyControl", moneyControl);
  r.field("adsBool", adsBool);
  r.op("SpawnEnemy", [this] { SpawnEnemy(); });
  r.op("CheckHealth", [this] { CheckHealth(); });
  r.op("endGame", [this] { endGame(); });
  r.op("WrongEndGame", [this] { WrongEndGame(); });
  r.op("AreanDefault", [this] { AreanDefault(); });
  r.op("ArenaInPlay", [this] { ArenaInPlay(); });
  r.op("PauseEnemy", [this] { PauseEnemy(); });
  r.op("mfCounter", [this] { mfCounter(); });
  r.op("loadAds", [this] { loadAds(); });
  r.op("InterAds", [this] { InterAds(); });
  r.op("InterstitialClosed", [](const std::string& advertiser) { InterstitialClosed(advertiser); });
}

}  // namespace vorn
