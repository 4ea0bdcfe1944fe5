#include "content/content.h"

#include "game/combat/animation_delegate.h"
#include "platform/ads/ads.h"
#include "platform/core/core.h"
#include "content/ui/controls_ui.h"
#include "content/prefabs/effects.h"
#include "content/assets/sounds.h"
#include "content/prefabs/street.h"
#include "content/prefabs/templates.h"

namespace vorn::content {

namespace {
// The gang waiting up the street, facing the hero.
constexpr Vec3 kGang[] = {{-2.5f, 0, 9}, {0.5f, 0, 11.5f}, {3, 0, 8.5f}};

void buildScene01(World& world) {
  nameLayers(world);
  // The power bar's refill offer waits for an interstitial; the package must be running.
  Ads::get(world).initialise();
  buildStreet(world);
  world.createObject("EnemyHolder");
  FightUi ui = buildFightUi(world);
  GameObject* hero = world.instantiate(kHeroTemplate, Vec3(0, 0, 0));
  if (hero) {
    if (auto* relay = hero->getComponentInChildren<AnimationDelegate>()) relay->deadObject = ui.deadView;
  }
  int n = 0;
  for (const Vec3& p : kGang) {
    // Numbered, so each member of the gang can be told apart by name.
    if (GameObject* thug = world.instantiate(kThugTemplate, p, math::euler(0, 180, 0)))
      thug->setName("Thug " + std::to_string(++n));
  }
}
}  // namespace

void registerContent(World& world) {
  registerSounds(world);
  registerEffects(world);
  registerHero(world);
  registerThug(world);
  world.registerScene(kSceneName, buildScene01);
}

}  // namespace vorn::content
