// Engine core costs: a frame over many live components, the walks over every object, template
// copies made and destroyed, and a crowd of rigs turned, posed and asked for their world matrices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/core.h"

namespace {
using namespace vorn;

class Empty : public Component {
  VORN_COMPONENT(Empty)
 public:
  // Does nothing on purpose, so the time measured is the engine's own cost of reaching a
  // component, not work done in it.
  void update() override {}
};

void BM_FrameOverObjects(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.createObject("O").addComponent<Empty>();
  // Stepped once untimed, so first-frame work on the new objects stays out of the measurement.
  world.step(0.016f);
  for (auto _ : state) world.step(0.016f);
  state.counters["ns_per_object"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Objects stepped over all iterations, divided by elapsed time and inverted: seconds per object,
  // so 10000 objects in a 500 us frame give 5e-8, or 50 ns.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The walks a frame makes over a city of ~12,000 objects (blocks of buildings with parts, one
// object in 60 a tagged thug): listing every object as the statistics overlay does when the
// hierarchy changed (0), and finding the nearest tagged one as a blow picks its target (1).
void BM_WalkOverEveryObject(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  int made = 0;
  for (int block = 0; block < 300; ++block) {
    GameObject& b = world.createObject("Block");
    ++made;
    for (int part = 0; part < 13; ++part) {
      GameObject& p = world.createObject("Part", &b.transform());
      p.transform().setLocalPosition(Vec3(float(part), 0, float(block)));
      for (int piece = 0; piece < 2; ++piece, made += 1)
        if ((made + piece) % 60 == 0) world.createObject("Thug", &p.transform()).setTag("Enemy");
        else world.createObject("Piece", &p.transform());
      ++made;
    }
  }
  world.step(0.016f);
  std::vector<ObjectRef> listed;
  const Vec3 here(150, 0, 6);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      listed.clear();
      world.visit([&](GameObject& o) {
        listed.push_back(o.ref());
        return true;
      });
      benchmark::DoNotOptimize(listed.data());
    } else {
      GameObject* best = nullptr;
      float bestDist = 1e30f;
      world.forEachWithTag("Enemy", [&](GameObject& o) {
        const float d = math::distance(here, o.transform().position());
        if (d < bestDist) {
          bestDist = d;
          best = &o;
        }
        return true;
      });
      benchmark::DoNotOptimize(best);
    }
  }
  state.counters["objects"] = double(world.objectCount());
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(world.objectCount()) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkOverEveryObject)->ArgName("nearestTagged")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CopyAndDestroyTemplates(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  world.registerTemplate("Ten", [](World& w) -> GameObject& {
    GameObject& root = w.createObject("Root");
    root.addComponent<Empty>();
    Transform* parent = &root.transform();
    // Parts 0 to 2 hang off the root, 3 to 5 off part 2, and 6 to 8 off part 5: ten objects, four
    // levels deep.
    for (int i = 0; i < 9; ++i) {
      GameObject& c = w.createObject("Part", parent);
      c.addComponent<Empty>();
      if (i % 3 == 2) parent = &c.transform();
    }
    return root;
  });
  std::vector<GameObject*> copies(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) copies[i] = world.instantiate("Ten", Vec3(float(i), 0, 0));
    for (GameObject* c : copies) world.destroy(*c);
    // Timed too, so removal is counted and one iteration's 10000 objects don't pile up into the
    // next.
    world.step(0.016f);  // destruction happens at the end of the frame
  }
}
BENCHMARK(BM_CopyAndDestroyTemplates)->Unit(benchmark::kMillisecond);

// 200 rigs shaped as the fighters are (a root, a model, 17 bones, 24 parts on them, 8 more
// objects), each frame: the root turned and moved (a script's look and the physics' write-back),
// every bone given a new rotation (the animator), then every object's world matrix asked for
// (the renderers' bounds). What marking, stamping and making matrices cost a moving character.
void BM_RigsTurnedPosedAndAsked(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  constexpr int kRigs = 200;
  // parent index of each bone in the rig's bone list (-1: the model)
  constexpr int kBoneParent[17] = {-1, 0, 1, 2, 3, 2, 5, 6, 2, 8, 9, 0, 11, 12, 0, 14, 15};
  constexpr int kPartBone[24] = {0, 1, 2, 2, 2, 3, 4, 4, 4, 4, 4, 5, 8, 6, 9, 7, 10, 11, 14, 12, 15, 13, 16, 13};
  struct Rig {
    Transform* root;
    std::vector<Transform*> bones, all;
  };
  std::vector<Rig> rigs(kRigs);
  for (int i = 0; i < kRigs; ++i) {
    Rig& r = rigs[static_cast<size_t>(i)];
    r.root = &world.createObject("Thug").transform();
    r.root->setPosition(Vec3(float(i % 20), 0, float(i / 20)));
    Transform& model = world.createObject("Model", r.root).transform();
    for (int b = 0; b < 17; ++b) {
      Transform* parent = kBoneParent[b] < 0 ? &model : r.bones[static_cast<size_t>(kBoneParent[b])];
      Transform& bone = world.createObject("Bone", parent).transform();
      bone.setLocalPosition(Vec3(0, 0.15f, 0));
      r.bones.push_back(&bone);
    }
    for (int p = 0; p < 24; ++p)
      world.createObject("Part", r.bones[static_cast<size_t>(kPartBone[p])]).transform().setLocalScale(Vec3(0.2f));
    for (int k = 0; k < 8; ++k) world.createObject("Extra", r.root);
    r.all.push_back(&model);
    for (Transform* b : r.bones)
      for (size_t c = 0; c < b->childCount(); ++c) r.all.push_back(&b->child(c));
  }
  uint64_t frame = 0;
  float sink = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++) / 60.0f;
    Quat pose[17];
    for (int b = 0; b < 17; ++b) pose[b] = math::euler(std::sin(t + float(b)) * 30, 0, 0);
    const Quat turn = math::euler(0, t * 20, 0);
    for (Rig& r : rigs) {
      r.root->setRotation(turn);
      r.root->setPosition(r.root->position() + Vec3(0, 0, 0.01f));
      for (size_t b = 0; b < r.bones.size(); ++b) r.bones[b]->setLocalRotation(pose[b]);
    }
    for (Rig& r : rigs)
      for (Transform* x : r.all) sink += x->localToWorldMatrix()[3].x;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["nsPerRig"] = benchmark::Counter(double(kRigs) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RigsTurnedPosedAndAsked)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
