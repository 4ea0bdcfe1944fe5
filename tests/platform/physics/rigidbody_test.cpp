/*
 * Steps a small world at 50 Hz and checks how a body's velocity, forces, constraints and placement
 * come out after a known number of steps. Most expected numbers follow from the 0.02 s step, so a
 * speed of 1 m/s means 0.02 m per frame. A test builds an object with a collider, adds the body,
 * sets it up, calls frames() and then compares the body, its transform and the physics queries,
 * which have to agree. Writing the transform places a body at once, while movePosition waits for
 * the next step, and several tests rest on that difference.
 */
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "fixture.h"

namespace vorn::testing {
namespace {

using C = RigidbodyConstraints;

class RigidbodyTest : public PhysicsTest {
 protected:
  // A "Hero" body carrying a "Held" body 2 m ahead of it, its child; gravity off on both. The
  // carried one's body is made first or second (the order the physics walks them in).
  struct Carrying {
    GameObject &hero, &held;
    Rigidbody& carrier;
  };
  // Both orders matter to the callers: whichever body is stepped first, the child has to end up
  // with its parent, so they run the scene once with true and once with false.
  Carrying carrying(bool childFirst) {
    GameObject& hero = object("Hero", {0, 0, 0});
    GameObject& held = world.createObject("Held", &hero.transform());
    held.transform().setLocalPosition({0, 0, 2});
    // The return type is spelled out because a lambda would otherwise deduce a plain Rigidbody and
    // return by value instead of referring to the component on the object.
    auto addBody = [](GameObject& o) -> Rigidbody& {
      o.addComponent<SphereCollider>().setRadius(0.2f);
      auto& rb = o.addComponent<Rigidbody>();
      rb.setUseGravity(false);
      return rb;
    };
    Rigidbody& first = addBody(childFirst ? held : hero);
    Rigidbody& second = addBody(childFirst ? hero : held);
    // The carrier is the hero's body in both orders: with childFirst the hero was served second,
    // otherwise first.
    return {hero, held, childFirst ? second : first};
  }
};

TEST_F(RigidbodyTest, FreeFallMatchesTheAnalyticFall) {
  // Three seconds: a 50 Hz step overshoots the exact fall by one step in n (here 1 in 150).
  auto& rb = sphere("Ball", {0, 100, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  frames(150);
  float t = 3.0f;
  // About 44.15 m. The steps add up to 1/150 more, some 0.29 m, which fits the 1% tolerance of
  // 0.44 m; a one-second fall would overshoot by 1/50 and fail it.
  float expectedDrop = 0.5f * 9.81f * t * t;
  float drop = 100 - rb.position().y;
  EXPECT_NEAR(drop, expectedDrop, expectedDrop * 0.01f);
  EXPECT_NEAR(rb.velocity().y, -9.81f * t, 9.81f * t * 0.01f);
  // The step has to write the body's position back to the transform, or drawn objects would lag
  // behind the simulation.
  EXPECT_FLOAT_EQ(rb.transform().position().y, rb.position().y);
}

TEST_F(RigidbodyTest, GravityFlagOffFloats) {
  auto& rb = sphere("Ball", {0, 10, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  frames(20);
  EXPECT_FLOAT_EQ(rb.position().y, 10);
  // Switching the flag on has to work on a body that has been floating for a while. Five steps
  // give about 5 * 0.02 * 9.81 = 0.98 m/s, well past the 0.5 asked for.
  rb.setUseGravity(true);
  frames(5);
  EXPECT_LT(rb.velocity().y, -0.5f);
}

TEST_F(RigidbodyTest, GravityScaleSetsHowHardTheFlagLetsTheBodyFall) {
  struct Case {
    bool flag;
    float scale;
    bool kinematic;
    // Also the size of the acceleration, since one second of it gives the same number: scale 3
    // gives 3 * 9.81 = 29.43. A cleared flag or a kinematic body gives 0 whatever the scale.
    float fallAfterOneSecond;  // speed
  } cases[] = {{true, 1, false, 9.81f}, {true, 3, false, 29.43f}, {true, 0, false, 0},
               {false, 3, false, 0},    {true, 3, true, 0}};
  for (const Case& c : cases) {
    auto& rb = sphere("Ball", {0, 100, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
    rb.setUseGravity(c.flag);
    rb.setGravityScale(c.scale);
    rb.setIsKinematic(c.kinematic);
    EXPECT_NEAR(rb.gravity().y, -c.fallAfterOneSecond, 1e-4f);
    frames(50);
    EXPECT_NEAR(-rb.velocity().y, c.fallAfterOneSecond, 0.01f) << c.scale;
    // The next case starts its ball at the same point, so this one has to go.
    world.destroy(rb.gameObject());
  }
  // The scale follows a change of the world's gravity.
  auto& rb = sphere("Ball", {0, 100, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  // The scale is set before the world's gravity changes, so a body that had stored the scaled
  // value would still fall at 19.62. Expected is 2 * -5 over one second, so -10.
  rb.setGravityScale(2);
  physics->setGravity({0, -5, 0});
  frames(50);
  EXPECT_NEAR(rb.velocity().y, -10, 0.01f);
}

TEST_F(RigidbodyTest, ForceModesScaleWithMassAsDocumented) {
  // Impulse and Force divide by the mass, VelocityChange and Acceleration do not; Force and
  // Acceleration also act over the step's 0.02 s. So a push of 10 gives 5, 10, 0.1 and 0.2 m/s.
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, pushing 10 on a 2 kg body
  } cases[] = {
      {ForceMode::Impulse, 5.0f},
      {ForceMode::VelocityChange, 10.0f},
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
  };
  float x = 0;
  for (const Case& c : cases) {
    // The balls stay in the world, so each one starts 10 m further along x, clear of the others.
    auto& rb = sphere("Ball", {x += 10, 10, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setMass(2);
    rb.addForce({10, 0, 0}, c.mode);
    frames(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, FrozenAxesStayFrozenUnderForcesAndCollisions) {
  floor();
  box("Wall", {2, 2, 0}, {1, 4, 4});
  auto& rb = box("Crate", {0, 0.6f, 0}, {1, 1, 1}).gameObject().addComponent<Rigidbody>();
  rb.setConstraints(C::FreezePositionZ | C::FreezeRotation);
  // The freeze is already set here: it holds against torque and contacts, but turning the
  // transform still has to work. The 30 degrees are what the body must keep.
  rb.transform().setRotation(math::euler(0, 30, 0));
  Quat start = math::euler(0, 30, 0);
  for (int i = 0; i < 100; ++i) {
    rb.addForce({20, 0, 40});  // into the wall and along z
    rb.addTorque({5, 5, 5});
    frames(1);
  }
  EXPECT_FLOAT_EQ(rb.position().z, 0);
  EXPECT_NEAR(math::angle(rb.rotation(), start), 0, 1e-3f);
  // Against the wall (its face at x = 1.5; the turned crate reaches out 0.68).
  EXPECT_LT(rb.position().x, 1.5f - 0.6f);
  // A unit crate turned by 30 degrees reaches 0.5 * (cos 30 + sin 30) = 0.68 along x, so it should
  // stop near 1.5 - 0.68 = 0.82. This lower bound shows that it did travel to the wall.
  EXPECT_GT(rb.position().x, 0.5f);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);  // resting on the floor
  EXPECT_EQ(rb.velocity().z, 0);
}

TEST_F(RigidbodyTest, FastBodyDoesNotPassThroughAThinWall) {
  // The wall fills x from 4.95 to 5.05. At 3 m a step the ball would stand at 3 and then at 6,
  // never overlapping it, so checking only the end positions of steps would miss the hit.
  box("Wall", {5, 0, 0}, {0.1f, 4, 4});
  auto& rb = sphere("Bullet", {0, 0, 0}, 0.1f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({150, 0, 0});  // 3 m a step
  frames(10);
  EXPECT_LT(rb.position().x, 5.0f);
}

TEST_F(RigidbodyTest, SetVelocityDropsFrozenParts) {
  auto& rb = sphere("Ball", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setConstraints(C::FreezePositionY);
  rb.setVelocity({1, 5, 2});
  // Read before any step: the frozen y part is dropped when the velocity is set, not later by the
  // simulation.
  EXPECT_EQ(rb.velocity(), Vec3(1, 0, 2));
  frames(10);
  EXPECT_FLOAT_EQ(rb.position().y, 0);
  EXPECT_NEAR(rb.position().x, 0.2f, 1e-4f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsAndKeepsVelocity) {
  auto& rb = sphere("Ball", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({1, 0, 0});
  frames(5);
  rb.transform().setPosition({10, 20, 30});
  frames(1);
  // The placing at x = 10 plus one step at 1 m/s, 0.02 m. The jump itself must not be turned into
  // speed.
  EXPECT_NEAR(rb.position().x, 10.02f, 1e-4f);
  EXPECT_FLOAT_EQ(rb.position().y, 20);
  EXPECT_FLOAT_EQ(rb.velocity().x, 1);
  // Queries see the teleport at once.
  rb.transform().setPosition({-50, 0, 0});
  EXPECT_TRUE(physics->checkSphere({-50, 0, 0}, 0.1f));
}

// Counts rather than flags, so that a second report for the same overlap shows up as 2.
struct EnterExitCounter : Component {
  VORN_COMPONENT(EnterExitCounter)
 public:
  int enters = 0, exits = 0;
  void onTriggerEnter(Collider&) override { ++enters; }
  void onTriggerExit(Collider&) override { ++exits; }
};

// The script's `place PATH X Y Z YAW` sets the object's transform; the body must go along
// and stay there, whatever kind of body it is.
TEST_F(RigidbodyTest, PlacedLikeTheScriptDoesTheBodyMovesForGood) {
  floor();
  struct Case {
    const char* what;
    bool gravity, kinematic;
    C constraints;
  } cases[] = {
      {"resting on the floor", true, false, C::None},
      {"walker-like: no gravity, rotation frozen", false, false, C::FreezeRotation},
      {"kinematic", false, true, C::None},
  };
  // The height of 0.5 puts the unit box exactly on the floor, so the case with gravity neither
  // drops nor gets pushed out after the placing.
  const Vec3 target{15, 0.5f, -12};
  const Quat yaw = math::euler(0, 90, 0);
  for (const Case& c : cases) {
    auto& rb = box(c.what, {0, 0.5f, 0}, {1, 1, 1}).gameObject().addComponent<Rigidbody>();
    rb.setUseGravity(c.gravity);
    rb.setIsKinematic(c.kinematic);
    rb.setConstraints(c.constraints);
    frames(20);
    rb.transform().setPositionAndRotation(target, yaw);  // what `place` does
    EXPECT_TRUE(physics->checkSphere(target, 0.1f)) << c.what << ": queries see it at once";
    EXPECT_FALSE(physics->checkSphere({0, 0.5f, 0}, 0.1f)) << c.what;
    // A full second, long enough for a stale position inside the simulation to pull the body back
    // or for leftover speed to show.
    frames(50);
    EXPECT_NEAR(glm::length(rb.position() - target), 0, 0.02f) << c.what << ": no snap back";
    EXPECT_NEAR(math::angle(rb.rotation(), yaw), 0, 0.1f) << c.what;
    EXPECT_NEAR(glm::length(rb.velocity()), 0, 0.01f) << c.what;
    EXPECT_TRUE(physics->checkSphere(target, 0.1f)) << c.what;
    EXPECT_FALSE(physics->checkSphere({0, 0.5f, 0}, 0.1f)) << c.what;
    // The cases share both the start and the target, so a box left active would block the next one
    // and answer its queries.
    rb.gameObject().setActive(false);  // out of the next case's way
  }
}

TEST_F(RigidbodyTest, PlacingIntoATriggerEntersItAtTheNextStep) {
  auto& zone = sphere("Arena", {40, 0, 40}, 3);
  zone.setIsTrigger(true);
  auto& log = zone.gameObject().addComponent<EnterExitCounter>();
  auto& rb = sphere("Thug", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  frames(5);
  // One metre from the centre of a zone of radius 3, so well inside. The ball never crosses the
  // edge; the overlap has to be found from where it stands.
  rb.transform().setPositionAndRotation({40, 0, 41}, Quat(1, 0, 0, 0));
  frames(1);
  EXPECT_EQ(log.enters, 1);
  rb.transform().setPositionAndRotation({-40, 0, 0}, Quat(1, 0, 0, 0));
  frames(1);
  EXPECT_EQ(log.exits, 1);
  EXPECT_NEAR(rb.position().x, -40, 1e-4f);
}

TEST_F(RigidbodyTest, MovePositionArrivesAtTheNextStep) {
  auto& rb = sphere("Ball", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.movePosition({1, 2, 3});
  rb.moveRotation(math::euler(0, 90, 0));
  // Still at the old place: the move is only a target until a step runs, unlike a change of the
  // transform.
  EXPECT_EQ(rb.position(), Vec3(0, 0, 0));
  frames(1);
  EXPECT_NEAR(glm::length(rb.position() - Vec3(1, 2, 3)), 0, 1e-4f);
  EXPECT_NEAR(math::angle(rb.rotation(), math::euler(0, 90, 0)), 0, 0.01f);
}

TEST_F(RigidbodyTest, TheLaterOfAPhysicsMoveAndAPlacingWins) {
  struct Case {
    bool kinematic, placeLast;
    // The side the last call asked for: -5 for the placing, 5 for the move.
    float expectedX;
  } cases[] = {{false, true, -5}, {true, true, -5}, {false, false, 5}, {true, false, 5}};
  float z = 0;
  for (const Case& c : cases) {
    auto& rb = sphere("Ball", {0, 0, z += 3}, 0.5f).gameObject().addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setIsKinematic(c.kinematic);
    frames(1);
    Quat yaw = math::euler(0, 90, 0);
    if (c.placeLast) {
      rb.movePosition({5, 0, z});
      // A pending turn back to no rotation, which the placing below has to cancel together with
      // the pending position.
      rb.moveRotation(Quat(1, 0, 0, 0));
    }
    rb.transform().setPositionAndRotation({-5, 0, z}, yaw);
    if (!c.placeLast) rb.movePosition({5, 0, z});
    // The second step would expose a target that outlived the first.
    frames(2);
    EXPECT_NEAR(rb.position().x, c.expectedX, 1e-4f) << c.kinematic << c.placeLast;
    // The placing's yaw is expected in every case: where the move comes last it sets the position
    // alone and must leave the rotation as placed.
    EXPECT_NEAR(math::angle(rb.rotation(), yaw), 0, 0.01f) << c.kinematic << c.placeLast;
  }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
  auto& pusher = box("Pusher", {0, 0, 0}, {1, 1, 1}).gameObject().addComponent<Rigidbody>();
  pusher.setIsKinematic(true);
  auto& ball = sphere("Ball", {1.2f, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  ball.setUseGravity(false);
  for (int i = 0; i < 20; ++i) {
    // Each target builds on the position the last step reached, so a move that fell short would
    // add up; 20 moves of 0.1 have to end at 2.0.
    pusher.movePosition(pusher.position() + Vec3(0.1f, 0, 0));
    frames(1);
  }
  EXPECT_NEAR(pusher.position().x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(pusher.position().y, 0);  // no gravity on kinematic bodies
  // The pusher's front face ends at 2.5, and a ball of radius 0.5 touching it has its centre near
  // 3.0. Untouched it would still be at 1.2.
  EXPECT_GT(ball.position().x, 2.5f);       // shoved ahead
}

TEST_F(RigidbodyTest, InactiveBodyLeavesTheWorldAndKeepsItsVelocity) {
  auto& rb = sphere("Ball", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({3, 0, 0});
  rb.gameObject().setActive(false);
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.1f));
  frames(5);
  // Five steps at 3 m/s would have moved it 0.3 m, so the inactive body is skipped altogether
  // while its velocity is kept for later.
  EXPECT_FLOAT_EQ(rb.position().x, 0);
  rb.gameObject().setActive(true);
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.1f));
  frames(1);
  EXPECT_FLOAT_EQ(rb.velocity().x, 3);
}

TEST_F(RigidbodyTest, BodyBelowAMovingBodyIsCarriedAlong) {
  for (bool childFirst : {true, false}) {
    // The struct holds references, so the copy made by this binding still names the real objects
    // and body.
    auto [hero, held, carrier] = carrying(childFirst);
    carrier.setVelocity({1, 0, 0});
    frames(50);
    EXPECT_NEAR(hero.transform().position().x, 1, 1e-3f);
    // The child has a body of its own, which must not hold it at its old place. One step at 1 m/s
    // is 0.02 m, hence the bound of 0.021.
    EXPECT_NEAR(held.transform().position().x, 1, 0.021f) << "at most one step behind";
    EXPECT_NEAR(held.transform().localPosition().z, 2, 1e-3f);
    hero.transform().setPosition({0, 50, 0});  // out of the way of the next round
    held.setActive(false);
    hero.setActive(false);
  }
}

// The carrier's step moves the carried body's transform, not its body: a query right after the
// step must find the carried body where its transform now is.
TEST_F(RigidbodyTest, AQueryRightAfterAStepFindsTheBodyCarriedAlong) {
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "carried body made first" : "carrier made first");
    auto [hero, held, carrier] = carrying(childFirst);
    carrier.setVelocity({50, 0, 0});  // a metre a step
    for (int i = 0; i < 3; ++i) {
      frames(1);
      Vec3 now = held.transform().position();
      EXPECT_TRUE(physics->checkSphere(now, 0.05f)) << "step " << i;
      // One metre back is where the carried body stood a step ago. Its radius of 0.2 and the
      // query's 0.05 cannot bridge that gap, so a hit here means a stale position.
      EXPECT_FALSE(physics->checkSphere(now - Vec3(1, 0, 0), 0.05f)) << "step " << i;
    }
    held.setActive(false);
    hero.setActive(false);
  }
}

TEST_F(RigidbodyTest, ColliderOnABodyFallsWithIt) {
  auto& col = sphere("Ball", {0, 10, 0}, 0.5f);
  // The sphere sits 1 m above its object, at y = 11, so the queries below tell the collider's
  // place from the body's.
  col.setCenter({0, 1, 0});
  auto& rb = col.gameObject().addComponent<Rigidbody>();
  EXPECT_EQ(col.attachedRigidbody(), &rb);
  // Half a second drops the body by about 1.3 m to 8.7. The sphere is then centred near 9.7 and
  // tops out near 10.2, clear of the query at 11.
  frames(25);
  float y = rb.position().y;
  EXPECT_LT(y, 9.0f);
  EXPECT_TRUE(physics->checkSphere({0, y + 1, 0}, 0.1f));
  EXPECT_FALSE(physics->checkSphere({0, 11, 0}, 0.1f));
}

// Reads the fields the dump shows and writes the ones a script `set` gives.
struct FieldProbe : NullReflector {
  std::map<std::string, std::string, std::less<>> text;
  std::map<std::string, bool, std::less<>> flags;
  std::map<std::string, Vec3, std::less<>> vectors;
  // Turns the direction round: off, reflect() fills the maps from the object; on, it fills the
  // object from the maps.
  bool write = false;
  template <class T>
  void visit(std::map<std::string, T, std::less<>>& m, std::string_view n, T& v) {
    if (write) {
      // Throws if the map has no such name, so a reading pass has to come before a writing one to
      // fill in every field of these three types.
      v = m.at(std::string(n));
    } else {
      m[std::string(n)] = v;
    }
  }
  // The three types kept here share visit(). The using line below keeps the base's other overloads
  // visible, which these overrides would otherwise hide.
  void field(std::string_view n, bool& v) override { visit(flags, n, v); }
  void field(std::string_view n, std::string& v) override { visit(text, n, v); }
  void field(std::string_view n, Vec3& v) override { visit(vectors, n, v); }
  using NullReflector::field;
};

TEST_F(RigidbodyTest, DumpShowsVelocityGravityAndConstraintsAndSetWritesThem) {
  auto& rb = sphere("Hero", {0, 0, 0}, 0.5f).gameObject().addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setConstraints(C::FreezeRotation | C::FreezePositionY);
  rb.setVelocity({1, 2, 3});
  FieldProbe probe;
  rb.reflect(probe);
  // The y part of 2 is gone because that axis was frozen before the velocity was set.
  EXPECT_EQ(probe.vectors.at("velocity"), Vec3(1, 0, 3));
  EXPECT_FALSE(probe.flags.at("useGravity"));
  EXPECT_EQ(probe.text.at("constraints"), "FreezeRotation|FreezePositionY");

  // The maps still hold all that was read, so fields not changed below are written back with their
  // old values.
  probe.write = true;
  probe.vectors["velocity"] = {0, 0, 7};
  probe.flags["useGravity"] = true;
  probe.text["constraints"] = "FreezePositionX";
  rb.reflect(probe);
  EXPECT_EQ(rb.constraints(), C::FreezePositionX);
  EXPECT_TRUE(rb.useGravity());
  frames(1);
  EXPECT_NEAR(rb.velocity().z, 7, 1e-4f);
  // Takes two of the written fields at once: gravity is on, and the new constraints no longer
  // freeze y.
  EXPECT_LT(rb.velocity().y, 0) << "falls now";
}

TEST(RigidbodyConstraintsText, NamesRoundTrip) {
  struct Case {
    C bits;
    const char* text;
  } cases[] = {
      {C::None, "None"},
      {C::FreezeAll, "FreezeAll"},
      {C::FreezeRotation, "FreezeRotation"},
      {C::FreezeRotation | C::FreezePositionY, "FreezeRotation|FreezePositionY"},
      {C::FreezePositionX | C::FreezeRotationZ, "FreezePositionX|FreezeRotationZ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(constraintsName(c.bits), c.text);
    // Starts with everything frozen, so the "None" case passes only if the parser really writes
    // its result.
    C parsed = C::FreezeAll;
    ASSERT_TRUE(parseConstraints(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.bits) << c.text;
  }
  C out = C::None;
  // A plain decimal number is taken as the raw bits: 112 = 16 + 32 + 64, the same value as
  // FreezeRotation.
  EXPECT_TRUE(parseConstraints("112", out));
  EXPECT_EQ(out, C::FreezeRotation);
  EXPECT_FALSE(parseConstraints("FreezeEverything", out));
  EXPECT_EQ(out, C::FreezeRotation);  // untouched on failure
}

// A slab tumbling in free space off its axes: its momentum is what it keeps, so its spin
// wanders as it turns (here by about 45 degrees in two seconds). Without the gyroscopic term
// the spin would stay fixed and the momentum swing round it. That must hold for a body that
// was frozen first, whatever the freeze had switched off.
TEST_F(RigidbodyTest, TumblingBodysSpinWandersAndItsMomentumStays) {
  struct Case {
    const char* what;
    C before;
  };
  const Case cases[] = {
      {"never frozen", C::None},
      {"turning frozen, then let go", C::FreezeRotation},
      {"fully frozen, then let go", C::FreezeAll},
      {"frozen about y, then let go", C::FreezeRotationY},
  };
  // Three different lengths give three different moments of inertia; with the spin off the slab's
  // axes, that is what makes it wander.
  const Vec3 size{0.4f, 2.0f, 1.0f};
  // A float on purpose of the sum below: mass / 12 is 0.25, where whole numbers would give 0. The
  // moments come to 1.25, 0.29 and 1.04.
  const float mass = 3;
  // The slab's own inertia about its axes (a solid box).
  const Vec3 inertia = mass / 12 * Vec3{size.y * size.y + size.z * size.z, size.x * size.x + size.z * size.z,
                                        size.x * size.x + size.y * size.y};
  // The inertia holds only along the slab's own axes, so the spin is turned into them, scaled part
  // by part and turned back to world axes, where the momentum should stay put.
  auto momentum = [&](const Rigidbody& rb) {
    Quat q = rb.rotation();
    return q * (inertia * (glm::inverse(q) * rb.angularVelocity()));
  };
  auto degreesBetween = [](const Vec3& a, const Vec3& b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that. Neither vector may be zero, as it could not be normalized.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
  };
  float x = 0;
  for (const Case& c : cases) {
    auto& rb = box(c.what, {x += 10, 10, 0}, size).gameObject().addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setMass(mass);
    // Drag would drain the very momentum the test expects to last.
    rb.setAngularDrag(0);
    rb.setConstraints(c.before);
    // The freeze has to live through some steps before it is lifted, so that whatever it switches
    // off has really been off.
    frames(2);
    rb.setConstraints(C::None);
    rb.setAngularVelocity({0.4f, 3.0f, 0.6f});
    frames(1);
    // The reference is taken after one free step, so both values come from the running simulation.
    const Vec3 spin = rb.angularVelocity(), held = momentum(rb);
    frames(100);
    EXPECT_GT(degreesBetween(rb.angularVelocity(), spin), 20.0f) << c.what;
    // Stepping in 0.02 s pieces lets the momentum drift a little, hence 10 degrees and 10% of
    // leeway. The spin has to turn by over 20 degrees, so the two outcomes cannot be confused.
    EXPECT_LT(degreesBetween(momentum(rb), held), 10.0f) << c.what;
    EXPECT_NEAR(glm::length(momentum(rb)), glm::length(held), 0.1f * glm::length(held)) << c.what;
  }
}

}  // namespace
}  // namespace vorn::testing
