// Trigger enter / stay / exit reports.
#include <gtest/gtest.h>

#include "fixture.h"

namespace vorn::testing {
namespace {

// Counts the reports an object's components get, and whom they name.
class TriggerLog : public Component {
  VORN_COMPONENT(TriggerLog)

 public:
  int enters = 0, stays = 0, exits = 0;
  std::vector<std::string> names;
  // Lets one test run several rounds that each count from zero.
  void reset() {
    enters = stays = exits = 0;
    names.clear();
  }
  void onTriggerEnter(Collider& c) override {
    ++enters;
    names.push_back("enter " + c.gameObject().name());
  }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& c) override {
    ++exits;
    names.push_back("exit " + c.gameObject().name());
  }
};

class TriggersTest : public PhysicsTest {
 protected:
  // A sphere trigger of radius 2 at the origin, and a small kinematic box to move through it.
  TriggersTest() : zone(sphere("Zone", {0, 0, 0}, 2)), mover(box("Mover", {-5, 0, 0}, {0.5f, 0.5f, 0.5f})) {
    // The zone has no body and so is static; the pairs in these tests come from the mover's
    // kinematic body or from bodies a test adds.
    zone.setIsTrigger(true);
    zoneLog = &zone.gameObject().addComponent<TriggerLog>();
    moverLog = &mover.gameObject().addComponent<TriggerLog>();
    body = &mover.gameObject().addComponent<Rigidbody>();
    body->setIsKinematic(true);
  }
  // Moves the box along x by `dx` per step for `n` steps.
  void sweep(float dx, int n) {
    for (int i = 0; i < n; ++i) {
      // A move lands only when a step runs, so each request gets its own step and the next one
      // builds on the new position.
      body->movePosition(body->position() + Vec3(dx, 0, 0));
      frames(1);
    }
  }

  SphereCollider& zone;
  BoxCollider& mover;
  TriggerLog* zoneLog;
  TriggerLog* moverLog;
  Rigidbody* body;
};

TEST_F(TriggersTest, ScriptedPassReportsEnterEveryStayAndExitOnce) {
  sweep(0.1f, 100);  // x from -5 to +5: touching while |x| < 2.25
  for (TriggerLog* log : {zoneLog, moverLog}) {
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 1);
    // Overlapping for 4.5 m at 0.1 per step: 45 steps, the first of them the enter.
    EXPECT_NEAR(log->stays, 44, 1);
  }
  EXPECT_EQ(zoneLog->names, (std::vector<std::string>{"enter Mover", "exit Mover"}));
  EXPECT_EQ(moverLog->names, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(TriggersTest, DeactivatingEitherSideEndsTheOverlapSilently) {
  for (bool hideZone : {true, false}) {
    zoneLog->reset();
    moverLog->reset();
    // The mover starts each round outside the zone, at -5 in the first and -10 in the second, so
    // this placing gives exactly one enter.
    body->transform().setPosition({0, 0, 0});
    frames(3);
    ASSERT_EQ(zoneLog->enters, 1);
    GameObject& hidden = hideZone ? zone.gameObject() : mover.gameObject();
    hidden.setActive(false);
    frames(3);
    // Neither side hears of an exit when one of them is switched off, so code that pairs enters
    // with exits cannot count on one here.
    EXPECT_EQ(zoneLog->exits + moverLog->exits, 0);
    hidden.setActive(true);
    frames(1);
    EXPECT_EQ(zoneLog->enters, 2) << "a new overlap begins";
    body->transform().setPosition({-10, 0, 0});
    frames(1);
    EXPECT_EQ(zoneLog->exits, 1);
  }
}

TEST_F(TriggersTest, DisabledComponentsGetNoReports) {
  zoneLog->setEnabled(false);
  // Covers -5 to 5 like the slower sweep, so the mover does pass through the zone; only the
  // disabled log stays silent.
  sweep(0.5f, 20);
  EXPECT_EQ(zoneLog->enters, 0);
  EXPECT_EQ(moverLog->enters, 1);
}

// Placed by game code rather than moved: a jump far past the broadphase's slack box must still
// start and end the overlap on the next step, whichever side jumps and however long it waited.
TEST_F(TriggersTest, PlacingEitherSideIntoAndOutOfTheOtherReportsOnTheNextStep) {
  struct Case {
    bool moveZone;
    int idleSteps;  // steps before the jump: long enough and Bullet files the still side away
  } cases[] = {{false, 0}, {false, 30}, {true, 0}, {true, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "moveZone " << c.moveZone << " idle " << c.idleSteps);
    Transform& jumper = c.moveZone ? zone.transform() : mover.transform();
    const Vec3 home = jumper.position();
    const Vec3 onTheOther = c.moveZone ? mover.transform().position() : zone.transform().position();
    frames(c.idleSteps);
    zoneLog->reset();
    moverLog->reset();
    jumper.setPosition(onTheOther);
    frames(1);
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(moverLog->enters, 1);
    jumper.setPosition(home + Vec3(0, 0, 40));
    frames(1);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(moverLog->exits, 1);
    jumper.setPosition(home);
    frames(1);
  }
}

TEST_F(TriggersTest, StaticCollidersDoNotTriggerEachOther) {
  auto& wall = box("Wall", {0, 0, 0}, {1, 1, 1});
  auto& wallLog = wall.gameObject().addComponent<TriggerLog>();
  frames(3);
  EXPECT_EQ(wallLog.enters, 0);
  EXPECT_EQ(zoneLog->enters, 0);
  // With a rigid body it counts.
  wall.gameObject().addComponent<Rigidbody>().setUseGravity(false);
  // The wall was already overlapping the zone, so gaining a body is enough for an enter without
  // any movement.
  frames(1);
  EXPECT_EQ(wallLog.enters, 1);
}

TEST_F(TriggersTest, ReportsReachTheBodysObjectForAChildCollider) {
  GameObject& car = object("Car", {10, 0, 0});
  auto& carLog = car.addComponent<TriggerLog>();
  car.addComponent<Rigidbody>().setUseGravity(false);
  GameObject& bumper = world.createObject("Bumper", &car.transform());
  bumper.addComponent<SphereCollider>().setIsTrigger(true);
  auto& bumperLog = bumper.addComponent<TriggerLog>();
  // The bumper goes along as a child. At z = 5 it is well away from the zone, whose edge is at 2,
  // so the post is the only thing it meets.
  car.transform().setPosition({0, 0, 5});
  sphere("Post", {0, 0, 5}, 0.2f);  // static: pairs with the car's moving trigger
  frames(1);
  EXPECT_EQ(bumperLog.enters, 1);
  // The car has no collider of its own; it hears the report because its body owns the bumper's
  // collider.
  EXPECT_EQ(carLog.enters, 1);
  EXPECT_EQ(carLog.names, (std::vector<std::string>{"enter Post"}));
}

TEST_F(TriggersTest, ACompoundBodyReportsWhichOfItsCollidersEntered) {
  GameObject& car = object("Car", {0, 0, 10});
  car.addComponent<BoxCollider>();
  GameObject& nose = world.createObject("Nose", &car.transform());
  nose.transform().setLocalPosition({0, 0, -3});
  nose.addComponent<SphereCollider>();
  auto& rb = car.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({0, 0, -5});
  frames(50);  // the nose (3 m ahead) reaches the zone's edge at z = 2 first
  EXPECT_EQ(zoneLog->names, (std::vector<std::string>{"enter Nose"}));
  // After 1 s the car is at z = 5 and the nose at 2. These 0.6 s bring them to 2 and -1, so the
  // car's box enters while the nose is still inside and no exit is logged.
  frames(30);
  EXPECT_EQ(zoneLog->names, (std::vector<std::string>{"enter Nose", "enter Car"}));
}

TEST_F(TriggersTest, DestroyingAnObjectInAReportIsSafe) {
  struct Destroyer : TriggerLog {
    void onTriggerEnter(Collider& c) override {
      // Counts and names the object first, while it is still untouched.
      TriggerLog::onTriggerEnter(c);
      world().destroy(c.gameObject());
      c.gameObject().setActive(false);
    }
  };
  // Leaves the Destroyer as the only log on the zone that gets reports.
  zoneLog->setEnabled(false);
  auto& d = zone.gameObject().addComponent<Destroyer>();
  body->transform().setPosition({0, 0, 0});
  frames(3);
  EXPECT_EQ(d.enters, 1);
  EXPECT_EQ(d.exits, 0);
  // The zone itself covers the origin, so triggers are ignored here; otherwise it would answer for
  // the destroyed box.
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.1f, kAllLayers, QueryTriggers::Ignore));
}

}  // namespace
}  // namespace vorn::testing
