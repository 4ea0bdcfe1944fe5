// Effects are made and destroyed by the hundred, and their objects, components, particle
// buffers and Bullet blocks come back from the pools into the next copy. Nothing of the old
// copy may show through: not its state, not its handles.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "fixture.h"
#include "platform/core/field_json.h"
#include "platform/physics/particle_system.h"

namespace vorn::testing {
namespace {

constexpr const char* kEffect = "Effect";

// One burst of `count` at once (the defaults' particles live 5 s).
ParticleSystem& burst(GameObject& o, int count) {
  auto& ps = o.addComponent<ParticleSystem>();
  ps.main.loop = false;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {{0, count, 1, 0.01f}};
  return ps;
}

// A hit effect in small: a body with a trigger and a burst, a child with a solid and a burst,
// and a switched-off child.
GameObject& buildEffect(World& w) {
  GameObject& root = w.createObject(kEffect);
  root.setLayer(3);
  root.addComponent<Rigidbody>().setIsKinematic(true);
  auto& trigger = root.addComponent<SphereCollider>();
  trigger.setRadius(0.5f);
  trigger.setIsTrigger(true);
  burst(root, 16);
  GameObject& flash = w.createObject("Flash", &root.transform());
  flash.addComponent<BoxCollider>().setSize(Vec3(0.2f, 0.2f, 0.2f));
  burst(flash, 3).main.gravityModifier = 1;
  GameObject& spare = w.createObject("Spare", &root.transform());
  spare.addComponent<BoxCollider>();
  spare.setActive(false);
  return root;
}

// What a copy is: names, tags, layers, activation, components with their enabled flags and
// every reflected field, children in order.
nlohmann::json snapshot(GameObject& o) {
  nlohmann::json j{{"name", o.name()}, {"tag", o.tag()}, {"layer", o.layer()}, {"active", o.activeSelf()}};
  for (auto& c : o.components())
    j["components"].push_back({{"type", c->typeName()}, {"enabled", c->enabled()}, {"fields", fieldsToJson(*c)}});
  for (size_t i = 0; i < o.transform().childCount(); ++i)
    j["children"].push_back(snapshot(o.transform().child(i).gameObject()));
  return j;
}

void collect(GameObject& o, std::set<const void*>& objects, std::set<const void*>& components) {
  objects.insert(&o);
  for (auto& c : o.components()) components.insert(c.get());
  for (size_t i = 0; i < o.transform().childCount(); ++i) collect(o.transform().child(i).gameObject(), objects, components);
}

size_t shared(const std::set<const void*>& a, const std::set<const void*>& b) {
  size_t n = 0;
  for (const void* p : a) n += b.count(p);
  return n;
}

class StorageReuseTest : public PhysicsTest {
 protected:
  StorageReuseTest() { world.registerTemplate(kEffect, buildEffect); }
  GameObject& make() {
    GameObject* o = world.instantiate(kEffect, Vec3(0, 1, 0));
    EXPECT_NE(o, nullptr);
    return *o;
  }
  // A ray down through where the effect's solid child stands.
  bool solidThere() { return physics->raycast(Vec3(0, 3, 0), Vec3(0, -1, 0), 2.5f); }
};

TEST_F(StorageReuseTest, ACopyMadeInADestroyedCopysStorageStartsAsTheFirstDid) {
  GameObject& first = make();
  const nlohmann::json fresh = snapshot(first);
  frames(10);  // the bursts fire, the particles fly, the systems stop
  ASSERT_EQ(first.getComponent<ParticleSystem>()->particleCount(), 16);
  first.transform().child(1).gameObject().setActive(true);
  std::set<const void*> oldObjects, oldComponents;
  collect(first, oldObjects, oldComponents);
  world.destroy(first);
  frames(1);
  EXPECT_FALSE(solidThere());

  GameObject& again = make();
  std::set<const void*> newObjects, newComponents;
  collect(again, newObjects, newComponents);
  // The point of the test: the new copy does live in the old one's memory.
  ASSERT_GT(shared(oldObjects, newObjects), 0u);
  ASSERT_GT(shared(oldComponents, newComponents), 0u);
  EXPECT_EQ(snapshot(again), fresh);
  EXPECT_EQ(again.getComponent<ParticleSystem>()->particles().size(), 0u);
  EXPECT_TRUE(solidThere());
  frames(1);
  EXPECT_EQ(again.getComponent<ParticleSystem>()->particleCount(), 16);
  EXPECT_EQ(again.transform().child(0).gameObject().getComponent<ParticleSystem>()->particleCount(), 3);
}

TEST_F(StorageReuseTest, HandlesToADestroyedCopyStayEmptyWhenItsStorageIsUsedAgain) {
  // Each case: a handle to something in the first copy, and the same thing in a copy.
  struct Case {
    const char* what;
    ObjectRef (*object)(GameObject& root);
    RefBase (*component)(GameObject& root);
  };
  const Case cases[] = {
      {"the root", [](GameObject& r) { return r.ref(); },
       [](GameObject& r) -> RefBase { return Ref<ParticleSystem>(r.getComponent<ParticleSystem>()); }},
      {"a child", [](GameObject& r) { return r.transform().child(0).gameObject().ref(); },
       [](GameObject& r) -> RefBase { return Ref<BoxCollider>(r.transform().child(0).gameObject().getComponent<BoxCollider>()); }},
      {"an inactive child", [](GameObject& r) { return r.transform().child(1).gameObject().ref(); },
       [](GameObject& r) -> RefBase { return Ref<BoxCollider>(r.transform().child(1).gameObject().getComponent<BoxCollider>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& first = make();
    ObjectRef oldObject = c.object(first);
    RefBase oldComponent = c.component(first);
    ASSERT_TRUE(oldObject);
    ASSERT_NE(oldComponent.getBase(), nullptr);
    world.destroy(first);
    frames(1);
    GameObject& again = make();
    ObjectRef newObject = c.object(again);
    RefBase newComponent = c.component(again);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(oldComponent.getBase(), nullptr);
    EXPECT_TRUE(newObject);
    EXPECT_NE(newComponent.getBase(), nullptr);
    EXPECT_FALSE(oldObject == newObject);
    world.destroy(again);
    frames(1);
  }
}

}  // namespace
}  // namespace vorn::testing
