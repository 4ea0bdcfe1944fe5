// A world with the animation module, one model object with an Animator, and a receiver of
// animation events that writes down each call.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/field_probe.h"  // tests/, beside this file
#include "platform/animation/module.h"
#include "platform/core/core.h"

namespace vorn::test {

class EventLog : public Component {
  VORN_COMPONENT(EventLog)
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  void reflect(Reflector& r) override {
    for (const char* name : {"hit", "a", "b", "c", "stop"})
      r.op(name, [this, name] { record(name); });
    r.op("withInt", [this](int v) { record("withInt " + std::to_string(v)); });
    r.op("withFloat", [this](float v) { record("withFloat " + std::to_string(v)); });
    r.op("withBool", [this](bool v) { record(std::string("withBool ") + (v ? "true" : "false")); });
    r.op("withText", [this](const std::string& v) { record("withText " + v); });
  }
  void record(const std::string& what) {
    calls.push_back(what);
    if (onCall) onCall(what);
  }
};

inline int countLines(const std::string& needle) {
  int n = 0;
  for (const auto& l : Log::lines())
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    Log::setEcho(false);
    animation::install(world);
    model = &world.createObject("Model");
    events = &model->addComponent<EventLog>();
    animator = &model->addComponent<Animator>();
    controller = std::make_shared<AnimatorController>("Test");
  }
  // Clip of `length` seconds whose events are (time, name) pairs.
  static std::shared_ptr<AnimationClip> clip(const std::string& name, float length,
                                             std::vector<std::pair<float, std::string>> evs = {}) {
    auto c = std::make_shared<AnimationClip>(name, length);
    for (auto& [t, n] : evs) c->event(t, n);
    return c;
  }
  void use() { animator->controller = controller; }
  // Steps the world `n` frames of `dt` (events fire in its animation stage).
  void frames(int n, float dt) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }

  World world;
  GameObject* model = nullptr;
  EventLog* events = nullptr;
  Animator* animator = nullptr;
  std::shared_ptr<AnimatorController> controller;
};

}  // namespace vorn::test
