// The component the script and scene fuzz targets write into: a field of every kind a scene
// file or a script's `set` can write, and an operation for every parameter type.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn::fuzz {

class FuzzGauge : public Component {
  VORN_COMPONENT(FuzzGauge)

 public:
  enum class Mode { Idle, Running, Broken };
  void reflect(Reflector& r) override {
    // The names follow the order of the Mode enumerators. The two lists are separate, so a new
    // mode needs its name at the same position here.
    static constexpr const char* kModes[] = {"Idle", "Running", "Broken"};
    r.field("count", count);
    r.field("mask", mask);
    r.field("level", level);
    r.field("precise", precise);
    r.field("on", on);
    r.field("label", label);
    r.field("size", size);
    r.field("offset", offset);
    r.field("turn", turn);
    r.field("tint", tint);
    r.enumField("mode", mode, kModes);
    r.field("target", target);
    r.field("peer", peer);
    r.field("group", group);
    r.field("peers", peers);
    r.field("weights", weights);
    r.field("steps", steps);
    r.field("names", names);
    r.field("points", points);
    // The remainder keeps each step within -999 to 999. One call with a huge number cannot then
    // push count past the range of int, which would be undefined behaviour; that would take over
    // two million calls.
    r.op("Bump", [this](int n) { count += n % 1000; });
    r.op("Scale", [this](float f) { level *= f; });
    r.op("Switch", [this](bool b) { on = b; });
    r.op("Rename", [this](const std::string& s) { label = s; });
    // Queues Bump by name. At steps of 1/60 s, 0.1 s is about six frames, so nothing happens
    // unless the run goes on that long.
    r.op("Later", [this] { invoke("Bump", 0.1f); });
    r.op("Spawn", [this] { world().createObject("Spawned", &transform()); });
    // Asks for the destruction of the object whose own operation is still running, while other
    // gauges may refer to it.
    r.op("Vanish", [this] { world().destroy(gameObject()); });
  }
  void update() override { offset += Vec3(0, 0.001f, 0); }

  int count = 0;
  unsigned mask = 0;
  float level = 1;
  double precise = 0;
  bool on = false;
  std::string label;
  Vec2 size{1, 1};
  Vec3 offset{0, 0, 0};
  Quat turn = math::kIdentity;
  Color tint{1, 1, 1, 1};
  Mode mode = Mode::Idle;
  ObjectRef target;
  // Gauges may point at each other or at themselves, so code that follows these references must
  // cope with cycles.
  Ref<FuzzGauge> peer;
  std::vector<ObjectRef> group;
  std::vector<Ref<FuzzGauge>> peers;
  std::vector<float> weights;
  std::vector<int> steps;
  std::vector<std::string> names;
  std::vector<Vec3> points;
};

}  // namespace vorn::fuzz
