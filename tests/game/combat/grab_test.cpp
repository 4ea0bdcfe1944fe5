// Grab and slam: key C (or the on-screen grab button) on the ground starts the move, and the open
// hand catches the first grabbable body within its reach.
#include <gtest/gtest.h>

#include "game/combat/check_grabber.h"
#include "game/combat/inner_animation_control.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/event_system.h"
#include "content/assets/controllers.h"
#include "content/street_scene.h"

namespace vorn {
namespace {

class Grab : public testing::StreetScene {
 protected:
  // Runs a frame after the injection, so the game has seen the change before the caller checks
  // anything.
  void key(bool down) {
    g.world.service<Input>()->injectKey("C", down);
    g.frames(1);
  }
};

TEST_F(Grab, KeyCStartsTheMoveOnTheGroundOnly) {
  key(true);
  EXPECT_EQ(heroAnim().currentStateName(), "Grab And Slam");
  key(false);
  // Gives the first move time to end. Otherwise the check in the air could meet the state left
  // over from the ground.
  g.seconds(2);
  hover(Vec3(0, 6, 0));
  key(true);
  EXPECT_NE(heroAnim().currentStateName(), "Grab And Slam");
  key(false);
}

TEST_F(Grab, TheOnScreenButtonPressesKeyCAndShowsOnlyOnTheGround) {
  GameObject& button = g.find("Canvas/In_GameControls/FightControls/Grab");
  EXPECT_TRUE(button.activeInHierarchy());
  EventSystem& es = *g.world.service<EventSystem>();
  // The pointer stays down over the next frames, and the key must stay held with it. Only the
  // release below lets C go.
  es.pointerDownOn(0, button, Vec2(0, 0));
  g.frames(2);
  EXPECT_TRUE(g.world.service<Input>()->key("C"));
  EXPECT_EQ(heroAnim().currentStateName(), "Grab And Slam");
  es.pointerUpOn(0, Vec2(0, 0), false);
  g.frames(2);
  EXPECT_FALSE(g.world.service<Input>()->key("C"));
  hover(Vec3(0, 6, 0));
  // Asks about the whole hierarchy, so it holds whether the button itself or a holder above it is
  // hidden.
  EXPECT_FALSE(button.activeInHierarchy());
}

// A hand with its grabber, and bodies to put in its reach.
class Grabber : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptying the world first lets the table test call SetUp again for each case. The frame lets
    // the destroyed objects go before others with the same names are made.
    for (const auto& root : g.world.roots()) g.world.destroy(*root);
    g.frames(1);
    GameObject& hero = g.world.createObject("HeroModel");
    inner = &hero.addComponent<InnerAnimationControl>();
    hand = &g.world.createObject("RightHand", &hero.transform());
    hand->transform().setPosition(Vec3(0, 1.5f, 0));
    GameObject& grabber = g.world.createObject("HandGrabber", &hand->transform());
    hand_ = &grabber.addComponent<CheckGrabber>();
    hand_->collisionLayerMask = layerBit(11);
    inner->handGrabber = &grabber;
    // Closed before any frame runs, so it catches nothing until make_Hand_grab opens it.
    grabber.setActive(false);
    g.world.createObject("EnemyHolder");
  }
  // A body whose surface lies `gap` from the hand, on `layer`, with a capsule or a box.
  GameObject& body(const char* name, float gap, int layer = 11, bool capsule = true) {
    GameObject& b = g.world.createObject(name);
    b.setLayer(layer);
    // The body's radius is 0.3, so a centre at x = 0.3 + gap puts its near surface at x = gap: a
    // gap of 0.45 gives a centre at 0.75. The capsule spans y 0.6 to 2.4, and the hand at 1.5 is
    // level with its middle, so the gap is the true distance.
    b.transform().setPosition(Vec3(0.3f + gap, 0.6f, 0));
    if (capsule) {
      auto& c = b.addComponent<CapsuleCollider>();
      c.setRadius(0.3f);
      c.setHeight(1.8f);
      c.setCenter(Vec3(0, 0.9f, 0));
    } else {
      // The half width of 0.3 equals the capsule's radius, so gap means the same for both shapes.
      b.addComponent<BoxCollider>().setSize(Vec3(0.6f, 1.8f, 0.6f));
    }
    GameObject& model = g.world.createObject("Model", &b.transform());
    model.addComponent<Animator>().controller = content::thugController();
    return b;
  }
  bool open() { return inner->handGrabber->activeSelf(); }
  std::string state(GameObject& b) { return b.transform().find("Model")->gameObject().getComponent<Animator>()->currentStateName(); }

  testing::GameWorld g{false};
  InnerAnimationControl* inner = nullptr;
  GameObject* hand = nullptr;
  CheckGrabber* hand_ = nullptr;
};

TEST_F(Grabber, CatchesTheFirstGrabbableBodyInReachAndHoldsItInTheHand) {
  // Gaps of 0.45 and 0.55 bracket the hand's reach. In the second case A is caught at 0.45
  // although B is at 0.1, so the order of the query decides and not the distance.
  struct Case {
    const char* what;
    std::vector<std::tuple<const char*, float, int, bool>> bodies;  // name, gap, layer, capsule
    const char* caught;
  } cases[] = {
      {"one in reach", {{"A", 0.3f, 11, true}}, "A"},
      {"two in reach: the first the query reports", {{"A", 0.45f, 11, true}, {"B", 0.1f, 11, true}}, "A"},
      {"just out of reach", {{"A", 0.55f, 11, true}}, nullptr},
      {"on a layer the hand does not grab", {{"A", 0.1f, 0, true}}, nullptr},
      {"a box first: skipped for the capsule", {{"Box", 0.1f, 11, false}, {"B", 0.2f, 11, true}}, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called by hand so that each case gets an empty world and a new InnerAnimationControl, whose
    // enemyCollider holds no catch from the case before.
    SetUp();
    std::vector<GameObject*> made;
    for (auto& [name, gap, layer, capsule] : c.bodies) made.push_back(&body(name, gap, layer, capsule));
    g.frames(1);
    inner->make_Hand_grab();
    g.frames(1);
    GameObject* caught = nullptr;
    // A catch shows as a change of parent: the body hangs directly below the hand, beside the
    // grabber and not under it.
    for (GameObject* b : made)
      if (b->transform().parent() == &hand->transform()) caught = b;
    if (!c.caught) {
      EXPECT_EQ(caught, nullptr);
      EXPECT_TRUE(open()) << "still open, waiting for the window to end";
      EXPECT_FALSE(inner->enemyCollider);
      continue;
    }
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->name(), c.caught);
    // The stored collider is the capsule, which the rest of the grab works from.
    EXPECT_EQ(inner->enemyCollider.get(), caught->getComponent<CapsuleCollider>());
    EXPECT_FALSE(open());
    EXPECT_EQ(state(*caught), "Hanging Idle");
    for (GameObject* b : made) {
      if (b != caught) {
        EXPECT_NE(b->transform().parent(), &hand->transform());
      }
    }
  }
}

TEST_F(Grabber, AnEmptyWindowClosesTheHandAndKeepsTheLastCatch) {
  GameObject& a = body("A", 0.2f);
  g.frames(1);
  inner->make_Hand_grab();
  g.frames(1);
  ASSERT_EQ(inner->enemyCollider.get(), a.getComponent<CapsuleCollider>());
  inner->relieve_enenmy();
  // Out of reach, so the second opening finds nobody. Left where it was, A could be caught again
  // and the window would not be empty.
  a.transform().setPosition(Vec3(10, 0, 0));
  g.frames(1);
  inner->make_Hand_grab();
  // The hand is still open at 0.45 s and closed by 0.55 s, which places the end of the window
  // between the two.
  g.seconds(0.45f);
  EXPECT_TRUE(open());
  g.seconds(0.1f);
  EXPECT_FALSE(open());
  // An empty window does not clear the reference, so a set enemyCollider alone does not prove that
  // the latest grab caught someone.
  EXPECT_EQ(inner->enemyCollider.get(), a.getComponent<CapsuleCollider>());
}

}  // namespace
}  // namespace vorn
