/*
 * Checks what rays, swept spheres and overlap tests report for scenes whose answers can be worked
 * out by hand from sizes and positions. The scenes place colliders so that a wrong filter, order
 * or distance gives a different collider or number, and not just a near miss. Several tests move a
 * body or change a layer and query with no step between, since a query has to see the world as it
 * was last set. The tables run against one scene, so a row may start from the state the row before
 * it left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "platform/physics/physics.h"

namespace vorn::testing {
namespace {

class QueriesTest : public PhysicsTest {};

// The walker's ground check: four rays 0.01 long from 0.01 above the box's bottom corners.
int groundRays(Physics& physics, const Vec3& pivot, const Vec3& size) {
  // The ray starts inside the box, which it therefore does not report, and ends level with the
  // box's bottom: for a pivot at y = 0.5 and height 1 it runs from 0.01 down to 0. It can only
  // meet something that touches the box from below.
  int hits = 0;
  for (float sx : {0.5f, -0.5f})
    for (float sz : {0.5f, -0.5f}) {
      Vec3 origin = pivot + Vec3(sx * size.x, 0.01f - 0.5f * size.y, sz * size.z);
      hits += physics.raycast(origin, {0, -1, 0}, 0.01f) ? 1 : 0;
    }
  return hits;
}

TEST_F(QueriesTest, FourShortRaysFindTheFloorUnderARestingBoxOnly) {
  floor();
  auto& col = box("Walker", {0, 0.6f, 0}, {1, 1, 1});
  auto& rb = col.gameObject().addComponent<Rigidbody>();
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  frames(100);  // settle
  // These are world bounds, equal to the box's own size only while it stands upright; the frozen
  // rotation guarantees that.
  Vec3 size = col.bounds().size();
  EXPECT_NEAR(size.y, 1.0f, 1e-5f);
  EXPECT_EQ(groundRays(*physics, rb.position(), size), 4);

  // Kinematic, so that the box hovers where it is put. The rays then run from y = 0.03 to 0.02 and
  // end above the floor.
  rb.setIsKinematic(true);
  rb.transform().setPosition({0, 0.5f + 0.02f, 0});  // hovering 0.02 above
  EXPECT_EQ(groundRays(*physics, rb.position(), size), 0);
}

TEST_F(QueriesTest, RaycastReportsTheNearestHit) {
  auto& near = box("Near", {0, 0, 5}, {2, 2, 1});
  box("Far", {0, 0, 10}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 2}, hit));  // direction need not be unit
  EXPECT_EQ(hit.collider, &near);
  // The distance is in metres, not in multiples of the direction given: the front face at z = 4.5
  // yields 4.5 and not 2.25.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(glm::length(hit.point - Vec3(0, 0, 4.5f)), 0, 1e-4f);
  EXPECT_NEAR(glm::length(hit.normal - Vec3(0, 0, -1)), 0, 1e-4f);
  EXPECT_EQ(hit.gameObject(), &near.gameObject());
  // Ends 0.1 short of the face.
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
  // A zero direction leads nowhere and counts as a miss.
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 0}, 100));
}

TEST_F(QueriesTest, RayStartingInsideAColliderIgnoresIt) {
  // The ray leaves this box through its face at z = 1, and that must not be reported either.
  box("Around", {0, 0, 0}, {2, 2, 2});
  auto& wall = box("Wall", {0, 0, 5}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &wall);
}

TEST_F(QueriesTest, MasksAndTriggersFilterEveryQuery) {
  auto& plain = box("Plain", {0, 0, 5}, {2, 2, 1});
  auto& ignored = box("Ignored", {0, 0, 3}, {2, 2, 1});
  ignored.gameObject().setLayer(LayerTable::kIgnoreRaycast);
  auto& trigger = box("Trigger", {0, 0, 2}, {2, 2, 1});
  trigger.setIsTrigger(true);
  auto& layered = box("Layer9", {0, 0, 4}, {2, 2, 1});
  layered.gameObject().setLayer(9);

  RaycastHit hit;
  // The front faces along the ray are at 1.5 (trigger), 2.5 (ignored layer), 3.5 (layer 9) and 4.5
  // (plain). Each row expects the nearest one that its mask and trigger setting let through, so a
  // filter applied after picking the nearest would fail.
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    Collider* expected;
  } cases[] = {
      {kDefaultQueryMask, QueryTriggers::UseGlobal, &trigger},  // triggers count by default
      {kDefaultQueryMask, QueryTriggers::Ignore, &layered},
      {kAllLayers, QueryTriggers::Ignore, &ignored},
      {layerBit(0), QueryTriggers::Ignore, &plain},
      {layerBit(9), QueryTriggers::Collide, &layered},
      {layerBit(5), QueryTriggers::Collide, nullptr},
  };
  for (const Case& c : cases) {
    bool any = physics->raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers);
    // The hit is shared by all rows, so it is read only when this ray struck something; otherwise
    // it could hold an earlier row's collider.
    EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << c.mask;
  }
  // Changes what the default trigger setting means. The calls below that pass none now skip
  // triggers, while one that asks for them outright still finds the trigger.
  physics->queriesHitTriggers = false;
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &layered);
  EXPECT_EQ(physics->overlapSphere({0, 0, 2}, 0.1f).size(), 0u);
  EXPECT_EQ(physics->overlapSphere({0, 0, 2}, 0.1f, kAllLayers, QueryTriggers::Collide).size(), 1u);
}

TEST_F(QueriesTest, OverlapSphereListsInCreationOrder) {
  // Created in an order unrelated to position or shape.
  auto& c = capsule("C", {1, 0, 0}, 0.3f, 2);
  auto& a = sphere("A", {-1, 0, 0}, 0.5f);
  auto& b = box("B", {0, 0, 1}, {1, 1, 1});
  box("Away", {10, 0, 0}, {1, 1, 1});
  auto& moving = sphere("Moving", {20, 0, 0}, 0.5f);
  moving.gameObject().addComponent<Rigidbody>().setUseGravity(false);

  // All three reach into the unit sphere: the capsule's side is 0.7 from the centre, the ball and
  // the box 0.5. Sorting by distance would put the capsule last.
  std::vector<Collider*> expected{&c, &a, &b};
  EXPECT_EQ(physics->overlapSphere({0, 0, 0}, 1.0f), expected);
  // Moved in without a step; it was created last, so it is listed last.
  moving.transform().setPosition({0, 0, -1});
  expected.push_back(&moving);
  // The steps in between may rearrange things inside the physics world, but not this order.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(physics->overlapSphere({0, 0, 0}, 1.0f), expected);
    frames(1);
  }
  b.enabled();
  b.setEnabled(false);
  b.setEnabled(true);  // re-added: keeps its place, which comes from creation
  EXPECT_EQ(physics->overlapSphere({0, 0, 0}, 1.0f), expected);
}

TEST_F(QueriesTest, SphereTestsAreExactForEachShape) {
  auto& b = box("Box", {0, 0, 0}, {2, 2, 2});
  b.transform().setRotation(math::euler(0, 45, 0));
  capsule("Capsule", {10, 0, 0}, 0.5f, 3);
  sphere("Sphere", {20, 0, 0}, 1);
  // Rows come in pairs just inside and just outside the reach of a surface. For the turned box,
  // (1.2, 1.2) lies 1.70 from the centre along a face's normal, 0.70 clear of that face. For the
  // cap's rim, the cap's centre is at y = 1, so the point is 0.64 away from it and 0.14 outside
  // the surface, more than the 0.05 radius.
  struct Case {
    Vec3 center;
    float radius;
    bool touches;
  } cases[] = {
      // Rotated box: its corner reaches sqrt(2) along x.
      {{1.41f + 0.29f, 0, 0}, 0.3f, true},
      {{1.42f + 0.31f, 0, 0}, 0.3f, false},
      // Inside the box's bounding box, but clear of the turned box itself.
      {{1.2f, 0, 1.2f}, 0.3f, false},
      // Capsule: caps end at y = 1.5, sides at x = 10.5.
      {{10, 1.5f + 0.19f, 0}, 0.2f, true},
      {{10, 1.5f + 0.21f, 0}, 0.2f, false},
      {{10.5f + 0.19f, 1, 0}, 0.2f, true},
      {{10.5f + 0.21f, 0.9f, 0}, 0.2f, false},
      // Near a cap's rim: inside the bounding box, outside the rounded end.
      {{10.45f, 1.45f, 0.0f}, 0.05f, false},
      {{21.1f, 0, 0}, 0.11f, true},
      {{21.1f, 0, 0}, 0.09f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(physics->checkSphere(c.center, c.radius), c.touches) << c.center.x << "," << c.center.y;
    // The shapes stand 10 m apart, so a touching sphere finds exactly one; both queries must give
    // the same verdict.
    EXPECT_EQ(physics->overlapSphere(c.center, c.radius).size(), c.touches ? 1u : 0u);
  }
}

TEST_F(QueriesTest, CompoundBodiesReportTheChildColliderHit) {
  GameObject& root = object("Car", {0, 0, 0});
  auto& body = root.addComponent<BoxCollider>();
  auto& roof = world.createObject("Roof", &root.transform()).addComponent<SphereCollider>();
  roof.transform().setLocalPosition({0, 2, 0});
  root.addComponent<Rigidbody>().setUseGravity(false);
  EXPECT_EQ(roof.attachedRigidbody(), root.getComponent<Rigidbody>());
  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({-5, 2, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, &roof);
  // The ball on the roof has its side at x = -0.5, 4.5 m from the start.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(physics->raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, &body);
  // The sphere covers y = 0.4 to 1.6 and so touches the box's top at 0.5 and the roof's underside
  // at 1.5. One body yields two entries, a collider each.
  std::vector<Collider*> both{&body, &roof};
  EXPECT_EQ(physics->overlapSphere({0, 1, 0}, 0.6f), both);
  // Each child keeps its own object's layer for queries.
  roof.gameObject().setLayer(9);
  EXPECT_FALSE(physics->raycast({-5, 2, 0}, {1, 0, 0}, 10, layerBit(0)));
  EXPECT_TRUE(physics->raycast({-5, 2, 0}, {1, 0, 0}, 10, layerBit(9)));
  EXPECT_EQ(physics->overlapSphere({0, 1, 0}, 0.6f, layerBit(9)), std::vector<Collider*>{&roof});
  EXPECT_EQ(physics->overlapSphere({0, 1, 0}, 0.6f, layerBit(0)), std::vector<Collider*>{&body});
}

TEST_F(QueriesTest, SphereCastStopsItsCentreOneRadiusBeforeEachShape) {
  box("Box", {0, 0, 5}, {2, 2, 1});           // front face at z = 4.5
  sphere("Ball", {10, 0, 5}, 1);              // surface at z = 4
  capsule("Post", {20, 0, 5}, 0.5f, 4);       // side at z = 4.5
  auto& trigger = box("Trigger", {30, 0, 3}, {2, 2, 1});
  trigger.setIsTrigger(true);
  box("Behind", {30, 0, 5}, {2, 2, 1});
  // The distance is how far the sphere's centre travels, so a flat face at 4.5 stops a radius of
  // 0.3 at 4.2. For the grazed edge the centre passes 0.25 beside it and touches sqrt(0.3^2 -
  // 0.25^2) = 0.17 before the face, at about 4.33.
  struct Case {
    const char* what;
    Vec3 origin;
    float radius;
    QueryTriggers triggers;
    float distance;  // negative: no hit
    float tolerance = 2e-3f;
  } cases[] = {
      {"box face", {0, 0, 0}, 0.3f, QueryTriggers::Ignore, 4.2f},
      // Edges are a few centimetres round (the collision margin).
      {"box edge grazed", {1.25f, 0, 0}, 0.3f, QueryTriggers::Ignore, 4.5f - std::sqrt(0.09f - 0.0625f), 0.04f},
      {"passes beside the box", {1.31f, 0, 0}, 0.3f, QueryTriggers::Ignore, -1},
      {"ball", {10, 0, 0}, 0.5f, QueryTriggers::Ignore, 3.5f},
      {"capsule side", {20, 1, 0}, 0.25f, QueryTriggers::Ignore, 4.25f},
      {"zero radius is a ray", {0, 0, 0}, 0, QueryTriggers::Ignore, 4.5f},
      {"trigger left out", {30, 0, 0}, 0.3f, QueryTriggers::Ignore, 4.2f},
      {"trigger counted", {30, 0, 0}, 0.3f, QueryTriggers::Collide, 2.2f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool any = physics->sphereCast(c.origin, c.radius, {0, 0, 1}, hit, 20, kDefaultQueryMask, c.triggers);
    ASSERT_EQ(any, c.distance >= 0) << c.what;
    if (any) {
      EXPECT_NEAR(hit.distance, c.distance, c.tolerance) << c.what;
    }
  }
  RaycastHit hit;
  // The centre would need 4.2 to touch the box.
  EXPECT_FALSE(physics->sphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 4.1f));  // too short
  EXPECT_FALSE(physics->sphereCast({0, 0, 0}, 0.3f, {0, 0, 0}, hit, 20));
  ASSERT_TRUE(physics->sphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 20, layerBit(0), QueryTriggers::Ignore));
  EXPECT_NEAR(glm::length(hit.normal - Vec3(0, 0, -1)), 0, 1e-3f);
  // The point lies on the box's face, not at the sphere's centre, which stops at z = 4.2.
  EXPECT_NEAR(hit.point.z, 4.5f, 2e-3f);
  EXPECT_FALSE(physics->sphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 20, layerBit(9)));
}

TEST_F(QueriesTest, SphereCastIgnoresWhatItStartsInAndFindsMovedBodies) {
  box("Around", {0, 0, 0}, {1, 1, 1});
  auto& wall = box("Wall", {0, 0, 5}, {2, 2, 1});
  RaycastHit hit;
  // The box ends at z = 0.5 and the sphere reaches back to 0.3, so they overlap although the
  // sphere's centre is outside the box.
  ASSERT_TRUE(physics->sphereCast({0, 0, 0.6f}, 0.3f, {0, 0, 1}, hit, 20, kDefaultQueryMask, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, &wall);
  // A body moved since the last step is where it was put; each child keeps its layer.
  GameObject& car = object("Car", {0, 0, 20});
  auto& hull = car.addComponent<BoxCollider>();
  car.addComponent<Rigidbody>().setUseGravity(false);
  auto& roof = world.createObject("Roof", &car.transform()).addComponent<SphereCollider>();
  roof.transform().setLocalPosition({0, 2, 0});
  roof.gameObject().setLayer(9);
  // Brings the car from behind the wall to in front of it, with no step before the cast.
  car.transform().setPosition({0, 0, 3});
  ASSERT_TRUE(physics->sphereCast({0, 0, 0.6f}, 0.2f, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider, &hull);
  // From the hull's near face at 2.5, less the start at 0.6 and the radius.
  EXPECT_NEAR(hit.distance, 2.5f - 0.6f - 0.2f, 2e-3f);
  // At y = 2 the cast passes above both the hull and the wall, which ends at y = 1, so only the
  // roof can stop it.
  ASSERT_TRUE(physics->sphereCast({0, 2, 0}, 0.2f, {0, 0, 1}, hit, 20, layerBit(9)));
  EXPECT_EQ(hit.collider, &roof);
  EXPECT_FALSE(physics->sphereCast({0, 2, 0}, 0.2f, {0, 0, 1}, hit, 20, layerBit(5)));
}

// A body in the way whose colliders are all off the mask is swept through to what lies behind; one
// of its colliders moved onto the mask (a child's layer changed after the body was built) stops it.
TEST_F(QueriesTest, SphereCastPassesThroughBodiesOffItsLayers) {
  // Tall enough to stand behind the casts at y = 0 and at y = 1 alike.
  auto& wall = box("Wall", {0, 0, 8}, {4, 4, 1});
  GameObject& thug = object("Thug", {0, 0, 4});
  auto& torso = thug.addComponent<CapsuleCollider>();
  auto& head = world.createObject("Head", &thug.transform()).addComponent<SphereCollider>();
  head.transform().setLocalPosition({0, 1, 0});
  thug.addComponent<Rigidbody>().setUseGravity(false);
  thug.setLayer(9);
  // A layer belongs to one object and does not pass down to children, so the head is set apart
  // from the torso.
  head.gameObject().setLayer(9);
  // The head covers y = 0.5 to 1.5. A cast of radius 0.2 at y = 0 goes below it and, with the
  // torso off the mask, reaches the wall; at y = 1 it runs straight into the head.
  struct Case {
    const char* what;
    int headLayer;
    uint32_t mask;
    Vec3 origin;
    Collider* expected;
  } cases[] = {
      {"body off the mask", 9, layerBit(0), {0, 0, 0}, &wall},
      {"body on the mask", 9, layerBit(9), {0, 0, 0}, &torso},
      {"only the head moved onto the mask, past the head", 0, layerBit(0), {0, 0, 0}, &wall},
      {"only the head moved onto the mask, at the head", 0, layerBit(0), {0, 1, 0}, &head},
      {"back off the mask", 9, layerBit(0), {0, 1, 0}, &wall},
  };
  for (const Case& c : cases) {
    // Set on the built body and cast at once, with no step, so the sweep has to notice when a
    // child's layer lets the body count and when it no longer does.
    head.gameObject().setLayer(c.headLayer);
    RaycastHit hit;
    ASSERT_TRUE(physics->sphereCast(c.origin, 0.2f, {0, 0, 1}, hit, 20, c.mask, QueryTriggers::Ignore)) << c.what;
    EXPECT_EQ(hit.collider, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vorn::testing
