// An asset made in code that can be made on a thread of its own ahead of its use (the window app
// starts the slow ones while its window opens): get() waits for that, or makes it there and then.
// The asset must be made from nothing but constants, as it is shared by every world that takes it.
//
// A Baked lives in a function's static, so the process may end while its thread still runs: the
// destructor waits for the thread, and `inputs` builds (on the caller's thread, before the Baked
// itself) every static the making reads, so those outlive the Baked and the thread.
#pragma once
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace vorn::content {

// Waits for every asset started in the background (an app that ends early must not leave a
// thread reading tables that the exit is taking down).
inline std::mutex gBakingMutex;
inline std::vector<std::function<void()>> gBakingWaits;
inline void waitForEveryBake() {
  std::lock_guard lock(gBakingMutex);
  for (auto& wait : gBakingWaits) wait();
}

template <class T>
class Baked {
 public:
  explicit Baked(T (*make)(), void (*inputs)() = nullptr) : make_((inputs ? inputs() : void(), make)) {}
  Baked(const Baked&) = delete;
  Baked& operator=(const Baked&) = delete;
  ~Baked() {
    if (made_.valid()) made_.wait();
  }
  void startInBackground() {
    if (made_.valid()) return;
    made_ = std::async(std::launch::async, make_).share();
    std::lock_guard lock(gBakingMutex);
    gBakingWaits.push_back([made = made_] { made.wait(); });
  }
  T get() const { return made_.valid() ? made_.get() : make_(); }

 private:
  T (*make_)();
  std::shared_future<T> made_;
};

}  // namespace vorn::content
