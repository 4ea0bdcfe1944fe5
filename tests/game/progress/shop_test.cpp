// The shop and wardrobe on a small stage of their own: a wallet, a hero (switched off, as before
// play) holding its own model under "PlayerData", a shop of three items and the loading screen.
// Buying, wearing, what is saved and in which order, the models under "PlayerData", restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_world.h"
#include "game/combat/animation_delegate.h"
#include "game/progress/character_buying.h"
#include "game/progress/character_list.h"
#include "game/progress/money_control.h"
#include "game/progress/price_tag.h"
#include "game/progress/self_destroyer.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/save/save_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

// Drives purchases through CharacterBuying and checks what follows in the wallet, the store, the
// item faces and the hero's models. The fixture registers clips, skin templates and a scene
// builder, loads the scene and only then starts recording saves. Because a reload rebuilds the
// objects while the store stays, a restart can be played inside one world. The shop starts
// switched off, so a test opens it first, or lets the loading screen do so, before the items read
// their saved state. Faces, balance and saves can be read straight after a buy, but the swap of
// models needs a frame more.
constexpr const char* kStage = "Shop Stage";

struct ItemDef {
  const char* name;
  int price;
};
// The prices are set against the stage's 1200: Red leaves 200, which is too little for Blue, and
// Gold at 0 covers the free item.
constexpr ItemDef kItems[] = {{"Red", 1000}, {"Blue", 500}, {"Gold", 0}};

GameObject& child(World& w, GameObject& parent, const std::string& name, bool active = true) {
  GameObject& o = w.createObject(name, &parent.transform());
  o.setActive(active);
  return o;
}

// The item's name does three jobs: it is the object's name, the key its ownership is saved under,
// and the end of its template's name, "Skin/Red" for Red. All three faces hang under the item with
// only "NotBought" on, the state of an item nobody has bought. The list must already carry its
// AudioSource and the clips must already be registered, since both are looked up here.
void buildItem(World& w, GameObject& list, const ItemDef& def) {
  GameObject& item = child(w, list, def.name);
  item.addComponent<UiRect>();
  auto& buying = item.addComponent<CharacterBuying>();
  buying.buy_point = def.price;
  buying.VornSkin = std::string("Skin/") + def.name;
  buying.Non_bought = &child(w, item, "NotBought");
  buying.Is_owned = &child(w, item, "Owned", false);
  buying.Is_wearing = &child(w, item, "Wearing", false);
  buying.CanvasSound = list.getComponent<AudioSource>();
  buying.clickSound = w.asset<AudioClip>("click");
  buying.buySound = w.asset<AudioClip>("buy");
  GameObject& price = child(w, *buying.Non_bought, "Price");
  price.addComponent<Text>();
  price.addComponent<PriceTag>();
}

// What "Scene 01" holds of the shop, in little.
void buildStage(World& w) {
  GameObject& wallet = w.createObject("Money");
  wallet.setTag("MoneyUI");
  wallet.addComponent<Text>().text = "1200";
  auto& money = wallet.addComponent<MoneyControl>();
  money.m_dialog = &child(w, wallet, "MoneyDialog", false);

  GameObject& hero = w.createObject("Player");
  // A skin left at the origin, or placed without regard to the hero, would then stand visibly
  // wrong and fail the distance check.
  hero.transform().setPosition(Vec3(30, 0, -12));  // not at the world's origin
  GameObject& own = child(w, child(w, hero, "PlayerData"), "DefaultModel");
  // Only this first model is given the dead view by the stage. The skin templates set none, so a
  // skin that has it must have received it from the model it replaced.
  own.addComponent<AnimationDelegate>().deadObject = &w.createObject("DeadView");
  // Switched off last, with its model already under it. The shop has to work on a hero that is not
  // active yet.
  hero.setActive(false);

  GameObject& menu = w.createObject("Menu");
  // Created inactive, so the items do not start with the scene but when openShop or the loading
  // screen switches the shop on.
  GameObject& shop = child(w, menu, "Shop", false);
  GameObject& list = child(w, shop, "Characters");
  list.addComponent<AudioSource>().playOnAwake = false;
  list.addComponent<CharacterList>();
  for (const ItemDef& d : kItems) buildItem(w, list, d);

  GameObject& loading = w.createObject("Loading");
  GameObject& bar = child(w, loading, "Bar");
  auto& slider = bar.addComponent<Slider>();
  // The bar gains 50 a second, so 55 is reached after 55 / 50 = 1.1 s, about when the screen goes.
  slider.maxValue = 55;
  auto& screen = loading.addComponent<SelfDestroyer>();
  screen.shopUI = &shop;
  screen.MainUI = &menu;
  screen.minimapComponent = &child(w, menu, "Minimap", false);
  // The hero and the controls are what the routine switches on for play, so both start inactive.
  screen.listObj = {&hero, &child(w, menu, "Controls", false)};
  loading.setActive(false);
}

class Shop : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assets come before the scene, because buildItem fetches both clips while the stage is built.
    // The samples are all zero; the tests tell the clips apart by name.
    g.world.addAsset<AudioClip>("click", std::make_shared<AudioClip>("click", 1000, 1, std::vector<int16_t>(500, 0)));
    g.world.addAsset<AudioClip>("buy", std::make_shared<AudioClip>("buy", 1000, 1, std::vector<int16_t>(500, 0)));
    for (const ItemDef& d : kItems)
      g.world.registerTemplate(std::string("Skin/") + d.name, [name = std::string(d.name)](World& w) -> GameObject& {
        GameObject& model = w.createObject(name + "Model");
        model.addComponent<AnimationDelegate>();
        return model;
      });
    g.world.registerScene(kStage, buildStage);
    restart();
    // Last, so that nothing written while the stage first loads counts as a save of the test.
    journalSaves();
  }
  // A fresh load of the stage: what a restart of the game does; the store keeps its keys.
  void restart() {
    // The frame after the load lets the wallet start and put the saved balance, if there is one,
    // over the stage's 1200.
    ASSERT_TRUE(g.world.loadSceneNow(kStage));
    g.frames(1);
  }
  void openShop() {
    g.find("Menu/Shop").setActive(true);
    g.frames(1);
  }

  // Looked up afresh on each call, since a restart replaces the scene's objects and a kept
  // reference would dangle.
  CharacterBuying& item(const std::string& name) {
    return *g.find("Menu/Shop/Characters/" + name).getComponent<CharacterBuying>();
  }
  // The face an item shows: "not bought", "owned" or "worn" (or what is wrong).
  std::string face(const std::string& name) {
    // The faces are joined rather than returned at the first match, so two showing at once give
    // "owned+worn" and none gives an empty string. Either fails a comparison with a single face.
    CharacterBuying& i = item(name);
    std::string shown;
    if (i.Non_bought->activeSelf()) shown += "not bought";
    if (i.Is_owned->activeSelf()) shown += shown.empty() ? "owned" : "+owned";
    if (i.Is_wearing->activeSelf()) shown += shown.empty() ? "worn" : "+worn";
    return shown;
  }
  // Lists the direct children of the holder in order. A replaced model leaves only with the frame,
  // so tests that buy run one before they compare.
  std::vector<std::string> models() {
    std::vector<std::string> out;
    Transform& holder = g.find("Player/PlayerData").transform();
    for (size_t i = 0; i < holder.childCount(); ++i) out.push_back(holder.child(i).gameObject().name());
    return out;
  }
  std::string balance() { return g.find("Money").getComponent<Text>()->text; }
  // Changes the label the wallet counts from and saves nothing, so the store keeps its older
  // figure and the journal stays as it was.
  void setBalance(const std::string& b) { g.find("Money").getComponent<Text>()->text = b; }
  SaveStore& store() { return SaveStore::get(g.world); }
  // Every save from now on, in order, as the store's file sees them (a trigger of the test's own
  // on the store's table).
  void journalSaves() {
    SqliteDb& db = store().database();
    // The table is temporary and stays out of the save file. The trigger has to be temporary too,
    // as SQLite lets a trigger stored in main reach only tables of main.
    ASSERT_TRUE(db.prepare("CREATE TEMP TABLE journal (key TEXT)").run());
    ASSERT_TRUE(db.prepare("CREATE TEMP TRIGGER saved AFTER INSERT ON main.save_keys "
                           "BEGIN INSERT INTO journal VALUES (new.key); END")
                    .run());
  }
  std::vector<std::string> saves() {
    std::vector<std::string> out;
    SqliteStatement q = store().database().prepare("SELECT key FROM journal ORDER BY rowid");
    while (q.step()) out.push_back(q.columnText(0));
    return out;
  }
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const Voice& v : g.world.service<Audio>()->voices()) out.push_back(v.clip->name());
    return out;
  }

  testing::GameWorld g{false};
};

TEST_F(Shop, OnAFirstLaunchNothingIsOwnedAndTheHeroKeepsItsOwnModel) {
  openShop();
  for (const ItemDef& d : kItems) EXPECT_EQ(face(d.name), "not bought") << d.name;
  EXPECT_EQ(models(), (std::vector<std::string>{"DefaultModel"}));
  EXPECT_EQ(g.find("Menu/Shop/Characters/Red/NotBought/Price").getComponent<Text>()->text, "1000");
  EXPECT_EQ(g.find("Menu/Shop/Characters/Gold/NotBought/Price").getComponent<Text>()->text, "FREE");
  // buildItem leaves moneyControl unset, so the item has found the wallet by itself.
  EXPECT_EQ(item("Red").moneyControl.get(), g.find("Money").getComponent<MoneyControl>());
}

TEST_F(Shop, ABuyPaysSavesMoneyTheItemAndTickInThatOrderAndWearsTheOnlyModel) {
  openShop();
  // 1200 - 1000 = 200. The checks up to the sounds come before any frame is run, so payment, faces
  // and saves must be done when the call returns.
  item("Red").buy_character();
  EXPECT_EQ(balance(), "200");
  EXPECT_EQ(face("Red"), "worn");
  EXPECT_TRUE(item("Red").Is_Already_Owned);
  EXPECT_EQ(saves(), (std::vector<std::string>{"money", "Red", "tick"}));
  EXPECT_EQ(store().loadText("money"), "200");
  EXPECT_EQ(store().loadBool("Red"), true);
  EXPECT_EQ(store().loadText("tick"), "Red");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"click"})) << "a purchase plays the click";
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"RedModel"})) << "the old model is gone after the frame";
  // The skin stands where the hero stands, far from the world's origin, and ends on the scene's
  // dead view as the model it replaced did.
  GameObject& red = g.find("Player/PlayerData/RedModel");
  EXPECT_NEAR(glm::distance(red.transform().position(), Vec3(30, 0, -12)), 0.0f, 1e-4f);
  EXPECT_EQ(red.getComponent<AnimationDelegate>()->deadObject.get(), &g.find("DeadView"));

  item("Blue").buy_character();
  EXPECT_EQ(balance(), "200") << "refused: 200 is less than 500";
  EXPECT_EQ(face("Blue"), "not bought");
  setBalance("500");  // a second purchase: the first goes back to its owned face
  item("Blue").buy_character();
  EXPECT_EQ(balance(), "0") << "a balance equal to the price pays";
  EXPECT_EQ(face("Red"), "owned");
  EXPECT_EQ(face("Blue"), "worn");
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"BlueModel"}));
  EXPECT_EQ(g.find("Player/PlayerData/BlueModel").getComponent<AnimationDelegate>()->deadObject.get(),
            &g.find("DeadView"))
      << "handed on from skin to skin";
}

TEST_F(Shop, ARefusedBuyChangesNothingButTheWalletsDialog) {
  openShop();
  // One short of the price, the nearest balance that must be refused.
  setBalance("999");
  item("Red").buy_character();
  EXPECT_EQ(balance(), "999");
  EXPECT_EQ(face("Red"), "not bought");
  EXPECT_FALSE(item("Red").Is_Already_Owned);
  EXPECT_TRUE(g.find("MoneyDialog").activeSelf());
  EXPECT_TRUE(saves().empty()) << "nothing saved";
  EXPECT_TRUE(sounds().empty());
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"DefaultModel"}));
}

TEST_F(Shop, PuttingOnAnOwnedSkinPlaysTheBuySoundMovesNoMoneyAndSavesTick) {
  openShop();
  item("Red").buy_character();
  item("Gold").buy_character();  // free
  g.frames(1);
  ASSERT_EQ(face("Gold"), "worn");
  // Taken as it stands after both purchases, so this test does not depend on what a free buy
  // writes. Putting Red on may add one more "tick" and nothing else.
  std::vector<std::string> expected = saves();
  expected.push_back("tick");
  item("Red").buy_character();
  EXPECT_EQ(balance(), "200");
  EXPECT_EQ(face("Red"), "worn");
  EXPECT_EQ(face("Gold"), "owned");
  EXPECT_EQ(sounds().back(), "buy");
  EXPECT_EQ(saves(), expected) << "tick alone";
  EXPECT_EQ(store().loadText("tick"), "Red");
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"RedModel"}));
  // Tapping the worn item again puts a fresh copy in place of its model.
  ObjectRef first = &g.find("Player/PlayerData/RedModel");
  item("Red").buy_character();
  g.frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(models(), (std::vector<std::string>{"RedModel"}));
  EXPECT_EQ(face("Red"), "worn");
}

TEST_F(Shop, ARestartShowsWhatIsOwnedAndWornAndPutsTheWornSkinOn) {
  openShop();
  item("Red").buy_character();
  item("Gold").buy_character();
  // At this point Red and Gold are saved as owned, "tick" names Gold and the money is 200.
  // Everything checked below has to come from those keys, as the stage itself is rebuilt with 1200
  // and nothing bought.
  restart();
  EXPECT_EQ(models(), (std::vector<std::string>{"DefaultModel"})) << "until the shop's items start";
  openShop();
  EXPECT_EQ(face("Red"), "owned");
  EXPECT_EQ(face("Gold"), "worn");
  EXPECT_EQ(face("Blue"), "not bought");
  EXPECT_EQ(balance(), "200") << "the balance as saved";
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"GoldModel"}));
}

TEST_F(Shop, ASavedTickThatNamesNoItemLeavesTheScenesOwnCharacter) {
  // Written straight to the store, so Red is owned without ever having been worn and no purchase
  // sets a valid "tick".
  store().saveBool("Red", true);
  store().saveText("tick", "Nobody");
  restart();
  openShop();
  EXPECT_EQ(face("Red"), "owned");
  EXPECT_EQ(face("Blue"), "not bought");
  g.frames(1);
  EXPECT_EQ(models(), (std::vector<std::string>{"DefaultModel"}));
}

// The loading screen's routine, step by step: the shop for half a second, then the model and the
// game switched on, then the menus hidden, then the screen itself, about 1.1 s after it showed.
TEST_F(Shop, TheLoadingScreenPutsTheWornSkinInPlaceAndSwitchesTheGameOn) {
  store().saveBool("Blue", true);
  store().saveText("tick", "Blue");
  restart();
  GameObject& loading = g.find("Loading");
  loading.setActive(true);
  g.frames(1);
  // The shop is up while the hero is still off: its items must start to put the worn skin on
  // before play begins.
  EXPECT_TRUE(g.find("Menu/Shop").activeSelf());
  EXPECT_FALSE(g.find("Player").activeSelf());
  const float fill = g.find("Loading/Bar").getComponent<Slider>()->value();
  EXPECT_NEAR(fill, 50 * testing::kFrame, 1e-4f);
  // One frame and 0.45 s is just short of the half second, and the next 0.1 s passes it. The later
  // steps bracket the end in the same way, at about 1.05 s and 1.15 s.
  g.seconds(0.45f);
  EXPECT_FALSE(g.find("Player").activeSelf());
  g.seconds(0.1f);
  EXPECT_TRUE(g.find("Player").activeSelf());
  EXPECT_TRUE(g.find("Menu/Controls").activeSelf());
  EXPECT_TRUE(g.find("Menu/Minimap").activeSelf());
  EXPECT_EQ(models(), (std::vector<std::string>{"BlueModel"})) << "the worn skin alone, switched on";
  // Being active in the hierarchy needs the hero, the holder and the skin all switched on, which
  // activeSelf on the skin would not show.
  EXPECT_TRUE(g.find("Player/PlayerData/BlueModel").activeInHierarchy());
  EXPECT_TRUE(g.find("Menu").activeSelf());
  g.seconds(0.5f);
  EXPECT_FALSE(g.find("Menu").activeSelf());
  EXPECT_FALSE(g.find("Menu/Shop").activeSelf());
  EXPECT_TRUE(loading.activeSelf());
  g.seconds(0.1f);
  EXPECT_FALSE(loading.activeSelf());
  EXPECT_EQ(g.find("Loading/Bar").getComponent<Slider>()->value(), 55.0f) << "full, and no further";
}

}  // namespace
}  // namespace vorn
