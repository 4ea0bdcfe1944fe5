// Capsules and boxes resting on each other through the world: whichever of the pair is the
// capsule, static or moving, on its own object or a part of a body.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorn::testing
