// Capsules and balls against boxes through the world: resting on each other, whichever of the
// pair is the round one, static or moving, on its own object or a part of a body; a ball rolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "fixture.h"

namespace vorn::testing {
namespace {

class CapsuleRestTest : public PhysicsTest {
 public:
  using PhysicsTest::box;
  using PhysicsTest::capsule;
  using PhysicsTest::object;
  using PhysicsTest::sphere;
  BoxCollider& ground(const Vec3& at) { return box("Ground", at + Vec3(0, -0.5f, 0), {6, 1, 6}); }
};

// Each built about its own spot, 20 m from the next.
struct Setting {
  const char* name;
  std::function<Rigidbody&(CapsuleRestTest&, const Vec3& at)> build;
  float restingY;  // of the body
};

TEST_F(CapsuleRestTest, SettlesAtItsRestingHeightAndStaysStill) {
  const Setting settings[] = {
      {"an upright capsule on the floor",
       [](CapsuleRestTest& t, const Vec3& at) -> Rigidbody& {
         t.ground(at);
         auto& rb = t.capsule("Thug", at + Vec3(0.3f, 1.1f, -0.2f), 0.35f, 1.8f)
                        .gameObject()
                        .addComponent<Rigidbody>();
         rb.setConstraints(RigidbodyConstraints::FreezeRotation);
         return rb;
       },
       0.9f},
      {"a lying capsule on a turned slab",
       [](CapsuleRestTest& t, const Vec3& at) -> Rigidbody& {
         t.ground(at).transform().setRotation(math::euler(0, 30, 0));
         auto& c = t.capsule("Log", at + Vec3(0.5f, 0.6f, 0.2f), 0.3f, 2);
         c.setDirection(CapsuleCollider::kXAxis);
         c.transform().setRotation(math::euler(0, 75, 0));
         return c.gameObject().addComponent<Rigidbody>();
       },
       0.3f},
      {"a crate on two lying capsules",
       [](CapsuleRestTest& t, const Vec3& at) -> Rigidbody& {
         for (float z : {-0.6f, 0.6f})
           t.capsule("Rail", at + Vec3(0, 0, z), 0.2f, 3).setDirection(CapsuleCollider::kXAxis);
         return t.box("Crate", at + Vec3(0.1f, 0.8f, 0), {1, 1, 2}).gameObject().addComponent<Rigidbody>();
       },
       0.7f},
      {"a body whose capsule is one of its parts",
       [](CapsuleRestTest& t, const Vec3& at) -> Rigidbody& {
         t.ground(at);
         GameObject& body = t.object("Cart", at + Vec3(0, 1.5f, 0));
         auto& rb = body.addComponent<Rigidbody>();
         rb.setConstraints(RigidbodyConstraints::FreezeRotation);
         body.addComponent<BoxCollider>().setSize({1, 0.4f, 1});
         auto& wheel = t.capsule("Wheel", at, 0.25f, 1.2f);
         wheel.setDirection(CapsuleCollider::kZAxis);
         wheel.transform().setParent(&body.transform());
         wheel.transform().setLocalPosition({0, -0.5f, 0});
         return rb;
       },
       0.75f},
      {"a ball on the floor",
       [](CapsuleRestTest& t, const Vec3& at) -> Rigidbody& {
         t.ground(at);
         return t.sphere("Ball", at + Vec3(0.2f, 0.6f, 0.1f), 0.5f).gameObject().addComponent<Rigidbody>();
       },
       0.5f},
  };
  std::vector<Rigidbody*> bodies;
  for (size_t i = 0; i < std::size(settings); ++i)
    bodies.push_back(&settings[i].build(*this, {20.0f * i, 0, 0}));
  frames(100);
  std::vector<Vec3> settled;
  std::vector<Quat> turned;
  for (Rigidbody* rb : bodies) {
    settled.push_back(rb->position());
    turned.push_back(rb->rotation());
  }
  frames(50);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(settings[i].name);
    const Rigidbody& rb = *bodies[i];
    EXPECT_NEAR(settled[i].y, settings[i].restingY, 0.02f);
    EXPECT_LT(math::length(rb.position() - settled[i]), 1e-3f) << "creeping";
    EXPECT_LT(math::angle(rb.rotation(), turned[i]), 1e-3f) << "rocking";
    EXPECT_LT(math::length(rb.velocity()), 0.01f);
  }
}

// A ball rolls straight down a slope tipped about x, turned a quarter or not, wherever across it
// the ball starts: nothing pushes it across (the slope's axes are exact, so neither may rounding).
// Under Bullet's general convex test the ball drifted sideways, by up to 1e-6 m/s in this second.
TEST_F(CapsuleRestTest, ABallRollsStraightDownASlope) {
  const struct {
    float yaw;  // the slope's own turn, degrees
    float across;
  } cases[] = {{0, 0}, {0, 1.3f}, {90, -0.7f}, {-90, 0.4f}};
  struct Rolling {
    Rigidbody* rb;
    Vec3 start, across, down;
  };
  std::vector<Rolling> balls;
  for (size_t i = 0; i < std::size(cases); ++i) {  // each 20 m from the next
    BoxCollider& slope = box("Slope", {20.0f * i, 0, 0}, {3, 0.3f, 8});
    slope.transform().setRotation(math::euler(0, cases[i].yaw, 0) * math::euler(-14, 0, 0));
    const Transform& t = slope.transform();
    Rigidbody& rb = sphere("Ball", t.transformPoint({cases[i].across, 0.15f + 0.5f, 2}), 0.5f)
                        .gameObject()
                        .addComponent<Rigidbody>();
    balls.push_back({&rb, rb.position(), t.right(), -t.forward()});
  }
  std::vector<float> sideways(balls.size(), 0.0f);
  for (int step = 0; step < 50; ++step) {
    frames(1);
    for (size_t i = 0; i < balls.size(); ++i)
      sideways[i] = std::max(sideways[i], std::abs(glm::dot(balls[i].rb->velocity(), balls[i].across)));
  }
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(cases[i].yaw);
    const Rolling& b = balls[i];
    EXPECT_GT(glm::dot(b.rb->position() - b.start, b.down), 0.5f) << "rolled down";
    EXPECT_LT(sideways[i], 1e-8f);
    EXPECT_LT(std::abs(glm::dot(b.rb->position() - b.start, b.across)), 1e-7f);
  }
}

}  // namespace
}  // namespace vorn::testing
