// "Scene 01"'s loop of fights: the arena places and templates, the two kinds of enemy, the
// banner, the wallet and the volume that catches a fall off the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/combat/attack_universal.h"
#include "game/combat/health_script.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/manager_fight.h"
#include "game/progress/mission_giver.h"
#include "game/progress/money_control.h"
#include "game/progress/restart_script_outside.h"
#include "platform/minimap/minimap.h"
#include "platform/minimap/minimap_marker.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "content/game_world.h"

namespace vorn {
namespace {

// Each case gets a world of its own, already in play, because the fixture loads the scene and runs
// two frames before the body starts. Three cases read what stands in that scene: the fight manager
// and its places, the canvas objects, and the volume under the ground. The other two instantiate
// templates by name at z = -500 and compare the components they carry. Pointers are mostly
// asserted before use, so a missing piece ends its case with a message.
class GameScene : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the case's body, so the cases can rely on a loaded
  // scene.
  void SetUp() override {
    ASSERT_TRUE(g.loadSceneAndPlay());
    g.frames(2);
  }
  ManagerFight& manager() { return *g.find("Arenas").getComponent<ManagerFight>(); }
  testing::GameWorld g;
};

// Twice the larger of the batch bound and the scene's own activeArena: a largest batch of 4 asks
// for at least 8 places. Raising either number means adding places to the scene.
TEST_F(GameScene, PlacesOutnumberTwiceTheLargestBatch) {
  ManagerFight& m = manager();
  std::vector<GameObject*> places = g.world.findAllWithTag("Path");
  int largest = std::max(ManagerFight::kBatchBound, m.activeArena);
  EXPECT_GE(int(places.size()), 2 * largest);
  for (GameObject* p : places) EXPECT_EQ(p->transform().parent(), &m.transform()) << p->path();
  // The two frames of SetUp have already put arenas in play. The smaller number is the floor: a
  // bound of 4 with activeArena 3 asks for at least 3.
  EXPECT_GE(m.out_play, std::min(ManagerFight::kBatchBound, m.activeArena));
}

// Sizes and kinds are gathered over all the templates and judged after the loop, so no single
// arena has to show the whole range.
TEST_F(GameScene, ArenaTemplatesHoldGangsOfTwoToFiveOfTwoKinds) {
  std::set<size_t> sizes;
  std::set<std::string> kinds;
  ManagerFight& m = manager();
  EXPECT_GE(m.Scene.size(), 3u);
  for (const std::string& name : m.Scene) {
    SCOPED_TRACE(name);
    GameObject* a = g.world.instantiate(name, Vec3(0, 0, -500));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag(), "FightArena");
    auto* trigger = a->getComponent<SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_GE(trigger->radius(), 6.0f);
    auto* fight = a->getComponent<EnemyManager>();
    ASSERT_NE(fight, nullptr);
    sizes.insert(fight->EnemyPrefabList.size());
    kinds.insert(fight->EnemyPrefabList.begin(), fight->EnemyPrefabList.end());
    // Found from afar: an icon on the minimap and a beacon, the child hidden once it is entered.
    EXPECT_NE(a->getComponent<MinimapMarker>(), nullptr);
    // Asserted because the next line takes child 0, which must be the one holding the icon and the
    // beacon.
    ASSERT_GT(a->transform().childCount(), 0u);
    EXPECT_GE(a->transform().child(0).gameObject().getComponentsInChildren<MeshRenderer>().size(), 2u);
    g.world.destroy(*a);
  }
  // A set is sorted, so its first and last entries are the smallest and largest gangs. Sizes 3 and
  // 4 may be absent, but 1 or 6 fails.
  EXPECT_EQ(*sizes.begin(), 2u);
  EXPECT_EQ(*sizes.rbegin(), 5u);
  // Exact equality: a third kind of enemy in any list fails as surely as a missing one.
  EXPECT_EQ(kinds, (std::set<std::string>{"Enemy/Thug", "Enemy/Heavy"}));
}

// The colours of a body's meshes.
std::set<std::tuple<float, float, float>> paletteOf(const GameObject& body) {
  // Exact float triples: a colour worn by several meshes counts once, while two nearly equal
  // shades count as two.
  std::set<std::tuple<float, float, float>> out;
  for (MeshRenderer* r : body.getComponentsInChildren<MeshRenderer>(true)) out.insert({r->color.r, r->color.g, r->color.b});
  return out;
}

TEST_F(GameScene, TheHeavyIsBiggerSlowerToughAndHitsHarderInAnOutfitOfItsOwn) {
  GameObject& thug = *g.world.instantiate("Enemy/Thug", Vec3(0, 0, -500));
  GameObject& heavy = *g.world.instantiate("Enemy/Heavy", Vec3(5, 0, -500));
  g.frames(1);
  auto model = [](GameObject& b) -> GameObject& { return b.transform().find("ThugModel")->gameObject(); };
  // Height must differ by more than a fifth: a thug model scaled 1.0 needs a heavy above 1.2.
  EXPECT_GT(model(heavy).transform().localScale().y, model(thug).transform().localScale().y * 1.2f);
  EXPECT_GT(heavy.getComponent<HealthScript>()->health, thug.getComponent<HealthScript>()->health);
  EXPECT_LT(heavy.getComponent<EnemyMovement>()->speed, thug.getComponent<EnemyMovement>()->speed);
  EXPECT_GT(heavy.getComponent<Rigidbody>()->mass(), thug.getComponent<Rigidbody>()->mass());
  for (GameObject* b : {&thug, &heavy}) EXPECT_EQ(model(*b).getComponentsInChildren<AttackUniversal>(true).size(), 4u);
  // Each of the heavy's blows is held against the thug's first one, so a single weak blow fails
  // and is named.
  for (AttackUniversal* p : model(heavy).getComponentsInChildren<AttackUniversal>(true))
    EXPECT_GT(p->damage, model(thug).getComponentsInChildren<AttackUniversal>(true)[0]->damage) << p->gameObject().name();
  // The same build, all but the eyes dressed otherwise.
  auto a = paletteOf(model(thug)), b = paletteOf(model(heavy));
  std::vector<std::tuple<float, float, float>> shared;
  // set_intersection needs both ranges sorted, which the sets already are.
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
  EXPECT_LE(shared.size(), 1u);
  // With 6 colours each and one shared at most, the two bodies show at least 11 between them.
  EXPECT_EQ(a.size(), b.size());
}

TEST_F(GameScene, TheBannerTheWalletAndTheMinimapAreOnTheCanvas) {
  GameObject* banner = g.world.findWithTag("MissionUI");
  ASSERT_NE(banner, nullptr);
  auto* giver = banner->getComponent<MissionGiver>();
  ASSERT_NE(giver, nullptr);
  ASSERT_TRUE(giver->image && giver->textMesh);
  EXPECT_TRUE(giver->textMesh->getComponent<Text>()->richText);
  GameObject* money = g.world.findWithTag("MoneyUI");
  ASSERT_NE(money, nullptr);
  ASSERT_NE(money->getComponent<MoneyControl>(), nullptr);
  EXPECT_TRUE(money->getComponent<MoneyControl>()->m_dialog);
  // The dialog must be linked yet still inactive after the opening frames.
  EXPECT_FALSE(money->getComponent<MoneyControl>()->m_dialog->activeSelf());
  EXPECT_NE(findTexture(g.world, "coin"), nullptr);
  EXPECT_NE(findTexture(g.world, "ring"), nullptr);
  GameObject* map = g.world.find("CanvasMiniMap");
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->getComponent<MinimapController>(), nullptr);
}

TEST_F(GameScene, TheRestartVolumeLiesUnderTheWholeGround) {
  GameObject& volume = g.find("RestartVolume");
  ASSERT_NE(volume.getComponent<RestartScriptOutside>(), nullptr);
  auto* box = volume.getComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  Bounds catchAll = box->bounds();
  Bounds ground = g.find("Ground").getComponent<BoxCollider>()->bounds();
  // The volume's top stays more than 5 below the ground's lowest point, so standing on the ground
  // cannot touch it. Sideways it overhangs by more than 50: ground from -100 to 100 needs a volume
  // from below -150 to above 150.
  EXPECT_LT(catchAll.max().y, ground.min().y - 5);
  EXPECT_LT(catchAll.min().x, ground.min().x - 50);
  EXPECT_GT(catchAll.max().x, ground.max().x + 50);
  EXPECT_LT(catchAll.min().z, ground.min().z - 50);
  EXPECT_GT(catchAll.max().z, ground.max().z + 50);
}

}  // namespace
}  // namespace vorn
