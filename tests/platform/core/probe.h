// A component that logs every hook it receives, for tests of order.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn::test {

// One list for the whole program: a static inside an inline function is shared by every source
// that includes this header. It outlives each test, so a test empties it before the entries it
// means to check.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public Component {
  VORN_COMPONENT(Probe)
 public:
  explicit Probe(std::string id = "p") : id_(std::move(id)) {}
  void onCreate() override { log("onCreate"); }
  void onEnable() override { log("onEnable"); }
  void onDisable() override { log("onDisable"); }
  void start() override { log("start"); }
  void update() override {
    // Logged before the callback, so whatever onUpdate logs or starts comes after this probe's own
    // "update" entry.
    log("update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { log("lateUpdate"); }
  void fixedUpdate() override { log("fixedUpdate"); }
  void onGui() override { log("onGui"); }
  void onDestroy() override { log("onDestroy"); }
  void reflect(Reflector& r) override {
    r.field("value", value);
    r.op("Ping", [this] { log("Ping"); });
    r.op("Add", [this](int n) { value += n; });
  }
  Routine waitEndOfFrame() {
    log("routine begin");
    co_await EndOfFrame{};
    log("routine end-of-frame");
  }
  Routine waitSeconds(float s) {
    co_await WaitSeconds{s};
    log("routine waited");
  }
  Routine everyFrame(int n) {
    // Each round logs and then waits, so the first tick comes at once and n ticks need n - 1 more
    // frames.
    for (int i = 0; i < n; ++i) {
      log("tick");
      co_await NextFrame{};
    }
  }
  void log(const std::string& what) { journal().push_back(id_ + "." + what); }

  int value = 0;
  std::function<void(Probe&)> onUpdate;

 private:
  std::string id_;
};

}  // namespace vorn::test
