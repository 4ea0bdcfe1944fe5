// An asset made in code that can be made on a thread of its own ahead of its use (the window app
// starts the slow ones while its window opens): get() waits for that, or makes it there and then.
// The asset must be made from nothing but constants, as it is shared by every world that takes it.
//
// A Baked lives in a function's static, so the process may end while its thread still runs: the
// destructor waits for the thread, and `inputs` builds (on the caller's thread, before the Baked
// itself) every static the making reads, so those outlive the Baked and the thread.
#pragma once
#include <future>

namespace vorn::content {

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
    if (!made_.valid()) made_ = std::async(std::launch::async, make_).share();
  }
  T get() const { return made_.valid() ? made_.get() : make_(); }

 private:
  T (*make_)();
  std::shared_future<T> made_;
};

}  // namespace vorn::content
