// An asset made in code that can be made on a thread of its own ahead of its use (the window app
// starts the slow ones while its window opens): get() waits for that, or makes it there and then.
// The asset must be made from nothing but constants, as it is shared by every world that takes it.
#pragma once
#include <future>

namespace vorn::content {

template <class T>
class Baked {
 public:
  explicit Baked(T (*make)()) : make_(make) {}
  void startInBackground() {
    if (!made_.valid()) made_ = std::async(std::launch::async, make_).share();
  }
  T get() const { return made_.valid() ? made_.get() : make_(); }

 private:
  T (*make_)();
  std::shared_future<T> made_;
};

}  // namespace vorn::content
