/*
 * Drives colliders through a live world: a test builds a small scene with the fixture's builders,
 * changes a transform, flag, layer, parent or body, and checks what the physics world then
 * reports. Much of the checking is done with a tiny probe sphere, often once straight after the
 * change and again after a few steps, because queries must pick up pending changes on their own
 * and a later step must not undo them. Tests that loop over a table run their cases in one world,
 * so the objects left by a case matter to the next.
 */
#include "platform/physics/collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixture.h"

namespace vorn::testing {
namespace {

class ColliderTest : public PhysicsTest {
 protected:
  // The probe has a 1 cm radius, so a place counts as filled when a collider lies within 1 cm of
  // it. All layers are asked for, since the default mask leaves layer 2 out; triggers count as
  // well, which the sensor checks below rely on.
  bool at(const Vec3& p) { return physics->checkSphere(p, 0.01f, kAllLayers); }
};

TEST_F(ColliderTest, BoundsFollowSizeCentreScaleAndRotation) {
  auto& b = box("Box", {1, 2, 3}, {2, 4, 6});
  // The centre offset is added to the object's position: (1, 2, 3) + (0, 1, 0) = (1, 3, 3).
  // Nothing is turned yet, so the comparison can be exact.
  b.setCenter({0, 1, 0});
  Bounds bb = b.bounds();
  EXPECT_EQ(bb.center, Vec3(1, 3, 3));
  EXPECT_EQ(bb.size(), Vec3(2, 4, 6));
  // The scale acts along the box's own axes before the turn: local x grows from 2 to 4, then 90
  // degrees about y lays it along world z. World x therefore shows the old z size, 6.
  b.transform().setLocalScale({2, 1, 1});
  b.transform().setRotation(math::euler(0, 90, 0));
  bb = b.bounds();
  EXPECT_NEAR(bb.size().x, 6, 1e-4f);
  EXPECT_NEAR(bb.size().z, 4, 1e-4f);

  // The height counts the round ends: radius 0.5 and height 3 along z fill 1 x 1 x 3, not 1 x 1 x
  // 4.
  auto& c = capsule("Capsule", {0, 0, 0}, 0.5f, 3);
  c.setDirection(CapsuleCollider::kZAxis);
  EXPECT_NEAR(glm::length(c.bounds().size() - Vec3(1, 1, 3)), 0, 1e-4f);
  // Radius 1 times the largest scale, 3, gives a diameter of 6 on every axis.
  auto& s = sphere("Sphere", {0, 0, 0}, 1);
  s.transform().setLocalScale({1, 3, 2});  // a sphere scales by its largest axis
  EXPECT_NEAR(glm::length(s.bounds().size() - Vec3(6, 6, 6)), 0, 1e-4f);
}

TEST_F(ColliderTest, AddRemoveEnableDisableTakeEffectAtOnce) {
  auto& b = box("Box", {0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(at({0, 0, 0}));
  b.setEnabled(false);
  EXPECT_FALSE(at({0, 0, 0}));
  b.setEnabled(true);
  EXPECT_TRUE(at({0, 0, 0}));
  b.gameObject().setActive(false);
  EXPECT_FALSE(at({0, 0, 0}));
  b.gameObject().setActive(true);
  // The box now reaches x = 2, so 1.9 lies inside it; at its old size it ended at 0.5.
  b.setSize({4, 1, 1});
  EXPECT_TRUE(at({1.9f, 0, 0}));
  // Unlike the switches above, destruction is given a frame before the probe looks.
  world.destroy(b);
  frames(1);
  EXPECT_FALSE(at({0, 0, 0}));
}

TEST_F(ColliderTest, ChildOfAnInactiveParentIsNotInTheWorld) {
  GameObject& parent = object("Parent", {0, 0, 0});
  parent.setActive(false);
  GameObject& child = world.createObject("Child", &parent.transform());
  // The collider is added while its parent is inactive. It must stay out of the world although its
  // own object was never switched off, and enter it when the parent wakes.
  child.addComponent<SphereCollider>();
  EXPECT_FALSE(at({0, 0, 0}));
  parent.setActive(true);
  EXPECT_TRUE(at({0, 0, 0}));
}

TEST_F(ColliderTest, StaticColliderFollowsItsMovedTransform) {
  auto& b = box("Box", {0, 0, 0}, {1, 1, 1});
  b.transform().setPosition({10, 0, 0});
  EXPECT_FALSE(at({0, 0, 0}));
  EXPECT_TRUE(at({10, 0, 0}));
  // The parent is at the origin, unturned and unscaled, so the box has the same local place, x =
  // 10, as in the world.
  GameObject& parent = object("Parent", {0, 0, 0});
  b.transform().setParent(&parent.transform());
  parent.transform().setPosition({0, 5, 0});  // moving an ancestor moves it too
  EXPECT_TRUE(at({10, 5, 0}));
  parent.transform().setLocalScale({3, 3, 3});
  // The scale multiplies both the offset and the size: the box's centre goes to x = 30 and its
  // half width to 1.5, so it ends at 31.5 and 31.4 is still inside.
  EXPECT_TRUE(at({10 * 3 + 1.4f, 5, 0}));
}

TEST_F(ColliderTest, LayerChangesApplyToQueriesAndCollisions) {
  auto& b = box("Box", {0, 0, 0}, {1, 1, 1});
  b.gameObject().setLayer(11);
  frames(1);
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.1f, layerBit(0)));
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f, layerBit(11)));

  // Layer 31 is the sign bit of Bullet's int masks; layer 2 is left out of the default mask.
  b.gameObject().setLayer(31);
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f, layerBit(31)));
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f));
  b.gameObject().setLayer(LayerTable::kIgnoreRaycast);
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.1f));
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f, kAllLayers));
  b.gameObject().setLayer(11);

  // Layers 11 and 12 ignore each other: a ball on 12 falls through the box.
  physics->ignoreLayerCollision(11, 12);
  // The pair is asked for in the opposite order to show that the setting has no direction.
  EXPECT_TRUE(physics->getIgnoreLayerCollision(12, 11));
  auto& ball = sphere("Ball", {0, 2, 0}, 0.25f);
  ball.gameObject().setLayer(12);
  auto& rb = ball.gameObject().addComponent<Rigidbody>();
  // One second of free fall covers about 4.9 m, from y = 2 to about -2.9. A ball held by the box
  // would have stopped at 0.75.
  frames(50);
  EXPECT_LT(rb.position().y, -1);
  physics->ignoreLayerCollision(11, 12, false);
  rb.transform().setPosition({0, 2, 0});
  // The ball is still falling fast from the first half; without this it would hit the box at that
  // speed instead of being dropped from rest.
  rb.setVelocity({0, 0, 0});
  frames(50);
  // Box top at 0.5 plus the ball's radius of 0.25.
  EXPECT_NEAR(rb.position().y, 0.75f, 0.05f);
}

// A layer set after queries that already synced other moves, with more moves around it: on a
// static collider and on a body's own object, queries see the new layer at once.
TEST_F(ColliderTest, LayerSetBetweenMovesAndQueriesTakesEffectAtOnce) {
  GameObject& mover = box("Mover", {20, 0, 0}, {1, 1, 1}).gameObject();
  struct Case {
    const char* name;
    bool body;
  };
  const Case cases[] = {{"static", false}, {"body", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject& o = box(k.name, {0, 0, 0}, {1, 1, 1}).gameObject();
    // Kinematic, so that gravity does not carry the box away from the probed origin during the
    // frames below.
    if (k.body) o.addComponent<Rigidbody>().setIsKinematic(true);
    for (int layer : {9, 0, 12}) {
      // Moving another object and querying uses up the pending moves, so the layer change that
      // follows has to reach the query by itself.
      mover.transform().setPosition({20, float(layer), 0});
      EXPECT_TRUE(at({20, float(layer), 0}));
      o.setLayer(layer);
      EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f, layerBit(layer)));
      // The inverted mask shows that the box has left its former layer, not just joined the new
      // one.
      EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.1f, ~layerBit(layer)));
      frames(1);
      mover.transform().setPosition({20, 0, 0});
      EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f, layerBit(layer)));
    }
    // The next case puts its box at the same spot, and a leftover one would answer for it.
    world.destroy(o);
    frames(1);
  }
}

// Queries look only below the transforms moved since the last one: each way a collider's place
// can change between two queries must reach it, whatever carries it.
TEST_F(ColliderTest, EveryChangeAboveAColliderReachesTheNextQuery) {
  // A chain grand > parent > own with the collider on the last, and a separate root to re-parent
  // under.
  struct Rig {
    GameObject *grand, *parent, *own, *other;
    SphereCollider* col;
  };
  // The pointer to member picks which object of the rig gets the rigid body, so each change below
  // is tried with the collider static and carried from different heights of the chain.
  struct Carrier {
    const char* name;
    GameObject* Rig::*body;  // the object with the rigid body, or none
    bool kinematic;
  } carriers[] = {{"static", nullptr, false},
                  {"kinematic body on its object", &Rig::own, true},
                  {"still body on its object", &Rig::own, false},
                  {"body on its parent", &Rig::parent, true},
                  {"body on its grandparent", &Rig::grand, true}};
  const Vec3 origin{0, 0, 0}, east{10, 0, 0};
  // Away and back again, with a query in between.
  auto thereAndBack = [&](GameObject* Rig::*who) {
    // The member pointer is captured by value because the returned function outlives the
    // parameter; the rest refers to locals of the test, which live until the cases have run.
    return [&, who](Rig& r) {
      (r.*who)->transform().setPosition(east);
      // This query brings the collider to the east spot, so the move back is a real second change
      // and not one that cancels out unseen.
      EXPECT_TRUE(at(east));
      (r.*who)->transform().setPosition(origin);
    };
  };
  // After the change the probe must find the collider at the first place and nothing at the
  // second.
  struct Case {
    const char* what;
    std::function<void(Rig&)> change;
    Vec3 now, gone;
  } cases[] = {
      {"grandparent moved", [&](Rig& r) { r.grand->transform().setPosition(east); }, east, origin},
      {"moved and moved back", thereAndBack(&Rig::own), origin, east},
      {"grandparent moved and moved back", thereAndBack(&Rig::grand), origin, east},
      {"moved while disabled, re-enabled",
       [&](Rig& r) {
         // The move happens while the collider is out of the world, so its place must be read
         // afresh when it is enabled.
         r.col->setEnabled(false);
         r.grand->transform().setPosition(east);
         r.col->setEnabled(true);
       },
       east, origin},
      {"re-enabled, then moved",
       [&](Rig& r) {
         r.col->setEnabled(false);
         r.col->setEnabled(true);
         EXPECT_TRUE(at(origin));
         r.grand->transform().setPosition(east);
       },
       east, origin},
      {"its body taken off, then moved",
       [&](Rig& r) {
         // The static rig has no body to take off, so it is given one first.
         Rigidbody* rb = r.col->attachedRigidbody();
         if (!rb) rb = &r.own->addComponent<Rigidbody>();
         rb->setIsKinematic(true);
         EXPECT_TRUE(at(origin));
         // Disabling the body must leave the collider in the world, now following its transform as
         // a static one.
         rb->setEnabled(false);
         EXPECT_TRUE(at(origin));
         r.grand->transform().setPosition(east);
       },
       east, origin},
      {"re-parented under a moved parent",
       [&](Rig& r) {
         r.other->transform().setPosition(east);
         // The query takes in the other root's move before anything hangs below it. The
         // re-parenting then keeps local values, so the collider jumps to the east spot without a
         // position being set on its own chain.
         EXPECT_FALSE(at(east));
         r.parent->transform().setParent(&r.other->transform(), false);
       },
       east, origin},
      {"its new parent moved",
       [&](Rig& r) {
         // This form keeps the world position: the collider stays at the origin though its new
         // parent is at z = 30. Shifting that parent by 10 along x then brings it to the east
         // spot.
         r.parent->transform().setParent(&r.other->transform());
         EXPECT_TRUE(at(origin));
         r.other->transform().setPosition(r.other->transform().position() + east);
       },
       east, origin},
  };
  for (const Carrier& k : carriers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + c.what);
      Rig r;
      r.grand = &object("Grand", origin);
      r.parent = &world.createObject("Parent", &r.grand->transform());
      r.own = &world.createObject("Own", &r.parent->transform());
      r.other = &object("Other", {0, 0, 30});
      r.col = &r.own->addComponent<SphereCollider>();
      r.col->setRadius(0.5f);
      if (k.body) {
        auto& rb = (r.*k.body)->addComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.setIsKinematic(k.kinematic);
      }
      frames(1);
      EXPECT_TRUE(at(origin));
      c.change(r);
      EXPECT_TRUE(at(c.now)) << "at once";
      EXPECT_FALSE(at(c.gone)) << "at once";
      // The steps show that the body does not put its former place back on the transforms.
      frames(2);
      EXPECT_TRUE(at(c.now)) << "after steps";
      EXPECT_FALSE(at(c.gone)) << "after steps";
      world.destroy(*r.grand);
      // Two cases leave the collider's chain below this root, so destroying the first alone would
      // leave a collider behind for the next rig.
      world.destroy(*r.other);
      frames(1);
    }
  }
}

TEST_F(ColliderTest, TriggerFlagMakesAColliderPassable) {
  auto& b = box("Box", {0, 0, 0}, {4, 1, 4});
  b.setIsTrigger(true);
  auto& rb = sphere("Ball", {0, 2, 0}, 0.25f).gameObject().addComponent<Rigidbody>();
  frames(50);
  // A solid box would have stopped the ball at y = 0.75.
  EXPECT_LT(rb.position().y, -1);
}

TEST_F(ColliderTest, ABodysCollidersFollowTheirTransformsOnTheBody) {
  GameObject& car = object("Car", {0, 0, 0});
  car.addComponent<SphereCollider>().setRadius(0.5f);
  GameObject& arm = world.createObject("Arm", &car.transform());
  arm.transform().setLocalPosition({0, 0, 2});
  arm.addComponent<SphereCollider>().setRadius(0.5f);
  GameObject& sensor = world.createObject("Sensor", &car.transform());
  sensor.transform().setLocalPosition({0, 0, -2});
  auto& zone = sensor.addComponent<SphereCollider>();
  zone.setRadius(0.5f);
  zone.setIsTrigger(true);
  auto& rb = car.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  frames(1);
  struct Case {
    const char* what;
    std::function<void()> change;
    Vec3 now, gone;
  } cases[] = {
      {"child moved", [&] { arm.transform().setLocalPosition({0, 0, 5}); }, {0, 0, 5}, {0, 0, 2}},
      {"trigger child moved",
       [&] { sensor.transform().setLocalPosition({0, 0, -5}); },
       {0, 0, -5},
       {0, 0, -2}},
      {"child rescaled", [&] { arm.transform().setLocalScale({3, 3, 3}); }, {1.4f, 0, 5}, {0, 0, 20}},
      // The body's own object: its sphere doubles, the arm's place on it too.
      {"body rescaled", [&] { car.transform().setLocalScale({2, 2, 2}); }, {0.9f, 0, 0}, {0, 0, 5}},
      {"body rescaled (arm)", [] {}, {0, 0, 10}, {0, 0, 5}},
  };
  // The cases build on each other and must keep their order. After the arm moves to z = 5 and the
  // car doubles in scale, the arm stands at z = 10 with a radius of 0.5 * 3 * 2 = 3, covering 7 to
  // 13; that is why z = 5 is empty and the last case has nothing to change.
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(at(c.now)) << c.what << ", at once";
    EXPECT_FALSE(at(c.gone)) << c.what << ", at once";
    frames(2);
    EXPECT_TRUE(at(c.now)) << c.what << ", after steps";
    EXPECT_FALSE(at(c.gone)) << c.what << ", after steps";
  }
  rb.setVelocity({1, 0, 0});
  // Ten steps of 0.02 s at 1 m/s carry the body 0.2 m.
  frames(10);
  EXPECT_TRUE(at({0.2f, 0, 10}));
  EXPECT_TRUE(at({0.2f, 0, -10}));  // the sensor, 5 out on a body twice the size
}

TEST_F(ColliderTest, ReParentedOffItsBodyAColliderGoesWithItsNewParent) {
  // Without gravity, and with no collider of their own, these bodies keep a steady velocity, so
  // their places after a number of steps are known.
  auto addBody = [&](const char* name, const Vec3& at, const Vec3& velocity) -> GameObject& {
    GameObject& o = object(name, at);
    auto& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity(velocity);
    return o;
  };
  GameObject& car = addBody("Car", {0, 0, 0}, {1, 0, 0});
  GameObject& truck = addBody("Truck", {0, 0, 20}, {0, 1, 0});
  GameObject& loose = world.createObject("Loose");
  struct Case {
    GameObject* newParent;
    Vec3 after50Steps;  // from (0, 0, 2): still, or with the truck's 1 m up
  } cases[] = {{&loose, {0, 0, 2}}, {&truck, {0, 1, 2}}};
  for (const Case& c : cases) {
    GameObject& arm = world.createObject("Arm", &car.transform());
    arm.transform().setLocalPosition({0, 0, 2});
    auto& col = arm.addComponent<SphereCollider>();
    col.setRadius(0.2f);
    // One step on the car first, so that the arm really belongs to that body before it leaves.
    frames(1);
    arm.transform().setParent(&c.newParent->transform());
    arm.transform().setPosition({0, 0, 2});
    frames(50);
    // The loose parent has no body, so here both sides are null.
    EXPECT_EQ(col.attachedRigidbody(), c.newParent->getComponent<Rigidbody>());
    EXPECT_TRUE(at(c.after50Steps)) << c.newParent->name();
    EXPECT_FALSE(at(car.transform().position() + Vec3(0, 0, 2))) << "left the car";
    // Clears the spot for the next case's arm.
    arm.setActive(false);
  }
}

TEST_F(ColliderTest, AttachedRigidbodyFollowsTheHierarchy) {
  GameObject& root = object("Root", {0, 0, 0});
  GameObject& child = world.createObject("Child", &root.transform());
  auto& c = child.addComponent<SphereCollider>();
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  auto& rb = root.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  // A body added above an existing collider takes it over, with no step needed.
  EXPECT_EQ(c.attachedRigidbody(), &rb);
  rb.setVelocity({1, 0, 0});
  frames(10);
  EXPECT_TRUE(at({0.2f, 0, 0}));
  // A static collider moved under the body joins it.
  auto& loose = sphere("Loose", {0, 0, 0}, 0.2f);
  loose.transform().setParent(&root.transform());
  loose.transform().setLocalPosition({0, -3, 0});
  frames(10);
  EXPECT_TRUE(at(loose.transform().position()));
  // The local x is 0, so the ball shares the root's x: 0.2 m from the first ten steps and 0.2 m
  // from these.
  EXPECT_NEAR(loose.transform().position().x, 0.4f, 1e-3f);
  world.destroy(rb);
  frames(1);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  // Read after the body is gone; ten more steps must not move it at all, hence the exact
  // comparison.
  Vec3 p = child.transform().position();
  frames(10);
  EXPECT_EQ(child.transform().position(), p);  // static again
  EXPECT_TRUE(at(p));
}

TEST_F(ColliderTest, FrictionIsTheProductOfTheTwoSurfacesAndABodyGripsByItsLowest) {
  struct Case {
    float body, floorFriction;
    bool keepsSliding;
  } cases[] = {{0.6f, 0.6f, false}, {0.0f, 0.6f, true}, {0.6f, 0.0f, true}};
  for (const Case& c : cases) {
    auto& ground = box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    ground.setFriction(c.floorFriction);
    auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate.setFriction(c.body);
    // Rotation is frozen so that the crate slides and cannot tip over.
    auto& rb = crate.gameObject().addComponent<Rigidbody>();
    rb.setConstraints(RigidbodyConstraints::FreezeRotation);
    // Lets the crate settle into contact before it is pushed.
    frames(10);
    rb.setVelocity({4, 0, 0});
    frames(50);
    // With 0.6 on both sides the product is 0.36, which slows the crate by about 3.5 m/s in the
    // second, far below 3.9. A zero on either side makes the product zero, and the crate keeps its
    // 4 m/s.
    EXPECT_EQ(rb.velocity().x > 3.9f, c.keepsSliding) << c.body << " on " << c.floorFriction;
    world.destroy(crate.gameObject());
    world.destroy(ground.gameObject());
    frames(1);
  }
  // A second collider on the body with less grip lets the whole body slide.
  floor();
  auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto& rb = crate.gameObject().addComponent<Rigidbody>();
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  auto& skid = crate.gameObject().addComponent<SphereCollider>();
  // The ball sits in the middle of the crate, from y = 0.4 to 0.6, and never touches the floor.
  // Its zero friction still counts, because the body grips by the lowest value among its colliders
  // and not by the one in contact.
  skid.setRadius(0.1f);
  skid.setFriction(0);
  EXPECT_EQ(skid.friction(), 0.0f);
  frames(10);
  rb.setVelocity({4, 0, 0});
  frames(50);
  EXPECT_GT(rb.velocity().x, 3.9f);
}

}  // namespace
}  // namespace vorn::testing
