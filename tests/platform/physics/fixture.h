// A fresh world with physics installed, and builders for the small scenes the tests use.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/module.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vorn::testing {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    physics::install(world);
    physics = world.service<Physics>();
  }

  // One 0.02 s frame is one physics step.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(0.02f);
  }

  GameObject& object(const std::string& name, const Vec3& pos) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(pos);
    return o;
  }
  BoxCollider& box(const std::string& name, const Vec3& pos, const Vec3& size) {
    auto& c = object(name, pos).addComponent<BoxCollider>();
    c.setSize(size);
    return c;
  }
  SphereCollider& sphere(const std::string& name, const Vec3& pos, float radius) {
    auto& c = object(name, pos).addComponent<SphereCollider>();
    c.setRadius(radius);
    return c;
  }
  CapsuleCollider& capsule(const std::string& name, const Vec3& pos, float radius, float height) {
    auto& c = object(name, pos).addComponent<CapsuleCollider>();
    c.setRadius(radius);
    c.setHeight(height);
    return c;
  }
  // A 40 x 1 x 40 floor whose top is at y = 0.
  BoxCollider& floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

  World world;
  Physics* physics = nullptr;
};

}  // namespace vorn::testing
