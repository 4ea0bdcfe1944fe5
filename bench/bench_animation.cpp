// 100 animators, each with a 20-bone rig and a 10-state controller, advanced as the frame does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/module.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

constexpr int kAnimators = 100;
constexpr int kBones = 20;
constexpr int kStates = 10;

std::string boneName(int i) { return "Bone" + std::to_string(i); }

// A clip that moves and turns every bone through five keys.
std::shared_ptr<AnimationClip> makeClip(int s) {
  auto c = std::make_shared<AnimationClip>("clip" + std::to_string(s), 0.8f + 0.1f * static_cast<float>(s));
  for (int b = 0; b < kBones; ++b)
    for (int k = 0; k < 5; ++k) {
      float t = static_cast<float>(k) * c->length() / 4;
      float a = static_cast<float>((b * 7 + k * 13 + s * 3) % 60) - 30;
      c->rotation(boneName(b), t, Vec3{a, a * 0.5f, -a * 0.25f});
      c->position(boneName(b), t, Vec3{0, 0.1f * static_cast<float>(b), 0.01f * a});
    }
  c->event(0.5f * c->length(), "step");
  return c;
}

// Ten states: a 1D locomotion tree, loops and one-shot attacks, with bool, float and trigger
// transitions, any-state hits and cross-fades, like the hero's and the enemies' graphs.
std::shared_ptr<AnimatorController> makeController() {
  auto c = std::make_shared<AnimatorController>("Bench");
  c->addFloat("Speed").addBool("Grounded", true).addTrigger("Attack").addTrigger("Hit").addInt("Pick");
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (int s = 0; s < kStates; ++s) clips.push_back(makeClip(s));
  c->addState("Locomotion").blend1D("Speed", {{clips[0], 0}, {clips[1], 2}, {clips[2], 6}});
  c->addState("Fall", clips[3]).setLoop();
  for (int s = 4; s < kStates; ++s) c->addState("Attack" + std::to_string(s), clips[static_cast<size_t>(s)]);
  c->addTransition("Locomotion", "Fall").whenNot("Grounded").fade(0.1f);
  c->addTransition("Fall", "Locomotion").when("Grounded").fade(0.1f);
  for (int s = 4; s < kStates - 1; ++s) {
    c->addTransition("Locomotion", "Attack" + std::to_string(s)).when("Attack").equals("Pick", s).fade(0.05f);
    c->addTransition("Attack" + std::to_string(s), "Locomotion").exitTime(0.9f).fade(0.15f);
  }
  c->addAnyStateTransition("Attack9").when("Hit").fade(0.05f);
  c->addTransition("Attack9", "Locomotion").exitTime(0.95f).fade(0.2f);
  return c;
}

class StepCounter : public Component {
  VORN_COMPONENT(StepCounter)
 public:
  int steps = 0;
  void reflect(Reflector& r) override { r.op("step", [this] { ++steps; }); }
};

void BM_AnimatorsAdvance(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  animation::install(world);
  auto controller = makeController();
  std::vector<Animator*> animators;
  for (int i = 0; i < kAnimators; ++i) {
    GameObject& model = world.createObject("Model" + std::to_string(i));
    model.addComponent<StepCounter>();
    Transform* parent = &model.transform();
    for (int b = 0; b < kBones; ++b) {
      // A spine of five with three-bone limbs hanging off it.
      Transform& bone = world.createObject(boneName(b), parent).transform();
      parent = (b % 3 == 2 || b < 5) ? &bone : parent;
    }
    auto& a = model.addComponent<Animator>();
    a.controller = controller;
    animators.push_back(&a);
  }
  AnimationSystem& system = *world.service<AnimationSystem>();
  const float dt = 1.0f / 60.0f;
  uint64_t frame = 0;
  for (auto _ : state) {
    // What the game's drivers do each frame before the animation stage.
    for (int i = 0; i < kAnimators; ++i) {
      Animator& a = *animators[static_cast<size_t>(i)];
      uint64_t f = frame + static_cast<uint64_t>(i) * 7;
      a.setFloat("Speed", static_cast<float>(f % 400) / 60.0f);
      a.setBool("Grounded", (f / 90) % 4 != 3);
      if (f % 120 == 0) {
        a.setInteger("Pick", 4 + static_cast<int>((f / 120) % 5));
        a.setTrigger("Attack");
      }
      if (f % 300 == 150) a.setTrigger("Hit");
    }
    system.advance(dt, dt);
    ++frame;
  }
  state.counters["animators"] = kAnimators;
  state.counters["bones"] = kAnimators * kBones;
}
BENCHMARK(BM_AnimatorsAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
