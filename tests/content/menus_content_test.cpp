// "Scene 01"'s menus as built from its data: every button reaches an operation that exists and is
// big enough to hit with a thumb, the shop's items are sound data, every skin is the hero's own
// model on the same skeleton and animator but dressed otherwise, and the music loops.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/assets/music.h"
#include "content/assets/skins.h"
#include "content/game_world.h"
#include "game/combat/animation_delegate.h"
#include "game/menus/settings_controller.h"
#include "game/progress/character_buying.h"
#include "game/progress/character_list.h"
#include "game/progress/self_destroyer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

using content::heroSkins;
using content::SkinLook;
using content::skinPortrait;
using content::skinTemplate;

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.loadScene());
    g.frames(1);
  }
  std::vector<CharacterBuying*> items() {
    return g.find("MainMenu/MenuCanvas/ShopUI/Characters").getComponentsInChildren<CharacterBuying>(true);
  }
  testing::GameWorld g;
};

// The menus' canvases (the game's own controls are another matter).
bool inMenus(const GameObject& o) {
  const Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  const std::string& root = t->gameObject().name();
  return root == "MainMenu" || root == "Settings" || root == "Consent" || root == "Loading";
}

bool hasDescendant(const Transform& t, const std::string& name) {
  for (size_t i = 0; i < t.childCount(); ++i)
    if (t.child(i).gameObject().name() == name || hasDescendant(t.child(i), name)) return true;
  return false;
}

TEST_F(Menus, EveryButtonCallsAnOperationThatExistsAndIsBigEnoughToTap) {
  int buttons = 0;
  g.world.visit([&](GameObject& o) {
    auto* b = o.getComponent<Button>();
    if (!b || !o.getComponent<UiRect>() || !inMenus(o)) return true;
    ++buttons;
    SCOPED_TRACE(o.path());
    EXPECT_FALSE(b->onClick.calls().empty()) << "a button that does nothing";
    for (const UiEvent::Call& c : b->onClick.calls()) {
      Component* target = c.target ? c.target->getComponent(c.component) : nullptr;
      EXPECT_NE(target, nullptr) << c.component;
      if (target) {
        EXPECT_TRUE(hasOperation(*target, c.op)) << c.component << "." << c.op;
      }
    }
    // Thumb-sized on the 1920x1080 layout: about a centimetre on a phone.
    Rect r = canvasRectOf(o);
    EXPECT_GE(std::min(r.size.x, r.size.y), 100.0f);
    return true;
  });
  EXPECT_GE(buttons, 20);
}

TEST_F(Menus, TheScenesWiringFindsItsObjects) {
  auto* loading = g.find("Loading").getComponent<SelfDestroyer>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->shopUI && loading->MainUI && loading->minimapComponent);
  ASSERT_EQ(loading->listObj.size(), 4u);
  for (const ObjectRef& o : loading->listObj) EXPECT_TRUE(o);
  EXPECT_EQ(loading->listObj[0]->name(), "Player");
  auto* menu = g.find("MainMenu").getComponent<MainUIController>();
  EXPECT_TRUE(menu->LoadingScreen && menu->title && menu->ShopUIcontrol && menu->RewardsScreen);
  auto* settings = g.find("Settings/SettingsDialog").getComponent<SettingsController>();
  ASSERT_TRUE(settings->Music);
  EXPECT_EQ(settings->Music->gameObject().name(), "Music");
  EXPECT_EQ(settings->Music->bus, AudioBus::Music);
  EXPECT_TRUE(settings->Music->loop);
  // The default character waits under PlayerData with the scene's dead view wired in.
  GameObject& model = g.find("Player/PlayerData/HeroModel");
  EXPECT_TRUE(model.getComponent<AnimationDelegate>()->deadObject);
  EXPECT_FALSE(g.find("Player").activeSelf()) << "switched on by the loading screen";
}

TEST_F(Menus, ShopItemsAreUniquePricedKeysWithASkinAPortraitAndTheShopsSounds) {
  std::set<std::string> names;
  int cheapestPaid = 1 << 30;
  for (CharacterBuying* item : items()) {
    const std::string& name = item->gameObject().name();
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "names are save keys: one each";
    EXPECT_NE(name, "money");
    EXPECT_NE(name, "tick");
    EXPECT_GE(item->buy_point, 0);
    if (item->buy_point > 0) cheapestPaid = std::min(cheapestPaid, item->buy_point);
    EXPECT_TRUE(g.world.hasTemplate(item->VornSkin)) << item->VornSkin;
    EXPECT_NE(findTexture(g.world, skinPortrait(name)), nullptr);
    EXPECT_TRUE(item->clickSound && item->buySound);
    ASSERT_TRUE(item->CanvasSound);
    EXPECT_EQ(item->CanvasSound->gameObject().getComponent<CharacterList>(),
              item->gameObject().transform().parent()->gameObject().getComponent<CharacterList>());
    EXPECT_TRUE(item->Non_bought->activeSelf() && !item->Is_owned->activeSelf() && !item->Is_wearing->activeSelf());
  }
  EXPECT_GE(names.size(), 5u) << "the hero's own look and at least four to buy";
  // The first launch's 990 plus a few arena wins (2.5 on average) buys the cheapest suit.
  EXPECT_GT(cheapestPaid, 990);
  EXPECT_LE(cheapestPaid, 990 + 8 * 3);
}

// The colours of a model's meshes.
std::set<std::tuple<float, float, float>> paletteOf(const GameObject& model) {
  std::set<std::tuple<float, float, float>> out;
  for (MeshRenderer* r : model.getComponentsInChildren<MeshRenderer>(true))
    out.insert({r->color.r, r->color.g, r->color.b});
  return out;
}

TEST_F(Menus, EverySkinIsTheHerosModelOnTheSameSkeletonAndAnimatorDressedItsOwnWay) {
  GameObject& own = g.find("Player/PlayerData/HeroModel");
  const auto ownPalette = paletteOf(own);
  const auto controller = own.getComponent<Animator>()->controller;
  for (const SkinLook& look : heroSkins()) {
    SCOPED_TRACE(look.name);
    GameObject* skin = g.world.instantiate(skinTemplate(look.name), Vec3(0, 0, -300));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getComponent<Animator>()->controller, controller);
    for (const content::BoneDef& b : content::humanSkeleton())
      EXPECT_TRUE(hasDescendant(skin->transform(), b.name)) << b.name;
    // The same relays and attack points as the hero's own, so every skin fights alike.
    EXPECT_EQ(skin->getComponents<AnimationDelegate>().size(), 1u);
    EXPECT_EQ(skin->transform().localScale(), own.transform().localScale());
    auto palette = paletteOf(*skin);
    if (look.modelName == own.name()) {
      EXPECT_EQ(palette, ownPalette);
    } else {
      std::vector<std::tuple<float, float, float>> shared;
      std::set_intersection(palette.begin(), palette.end(), ownPalette.begin(), ownPalette.end(),
                            std::back_inserter(shared));
      EXPECT_LE(shared.size(), 2u) << "dressed otherwise";
      EXPECT_GT(skin->getComponentsInChildren<MeshRenderer>(true).size(),
                own.getComponentsInChildren<MeshRenderer>(true).size())
          << "with pieces of its own";
    }
    g.world.destroy(*skin);
  }
}

TEST_F(Menus, TheMusicIsALoopOfSeveralBarsThatJoinsWithoutAClick) {
  auto theme = g.world.asset<AudioClip>(content::music::kTheme);
  ASSERT_NE(theme, nullptr);
  EXPECT_GT(theme->length(), 15.0f);
  EXPECT_EQ(g.find("Music").getComponent<AudioSource>()->clip, theme);
  const auto& s = theme->samples();
  // Loud enough to hear, never clipped flat, and the end runs into the start.
  int16_t peak = 0;
  for (int16_t v : s) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32767);
  EXPECT_LT(std::abs(int(s.front()) - int(s.back())), 4000);
}

}  // namespace
}  // namespace vorn
