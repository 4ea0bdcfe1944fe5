// A world with the animation module, one model object with an Animator, and a receiver of
// animation events that writes down each call.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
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

// Reads every reflected field as text, as the state dump would list them.
class FieldReader : public Reflector {
 public:
  std::map<std::string, std::string> values;
  void field(std::string_view n, bool& v) override { put(n, v ? "true" : "false"); }
  void field(std::string_view n, int& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, float& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, double& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, std::string& v) override {
    put(n, v);
    if (auto it = writes.find(std::string(n)); it != writes.end()) v = it->second;
  }
  void field(std::string_view, Vec2&) override {}
  void field(std::string_view, Vec3&) override {}
  void field(std::string_view, Quat&) override {}
  void field(std::string_view, Color&) override {}
  void field(std::string_view, ObjectRef&) override {}
  void field(std::string_view, RefBase&) override {}
  void field(std::string_view, std::vector<ObjectRef>&) override {}
  void field(std::string_view, std::vector<float>&) override {}
  void field(std::string_view, std::vector<int>&) override {}
  void field(std::string_view, std::vector<std::string>&) override {}
  void field(std::string_view, std::vector<Vec3>&) override {}
  void enumField(std::string_view, int&, std::span<const char* const>) override {}
  // Text fields to overwrite on the way (what a script's `set` does).
  std::map<std::string, std::string> writes;

 private:
  void put(std::string_view n, std::string v) { values[std::string(n)] = std::move(v); }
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
