// Working storage for a frame's passes without a heap allocation each time: a scope borrows a
// vector kept by its owner and gives it back cleared, capacity and all. A nested borrow of the
// same home (a hook that re-enters the pass) finds it taken and gets a fresh vector instead.
#pragma once
#include <utility>
#include <vector>

namespace vorn {

template <class T>
class Scratch {
 public:
  explicit Scratch(std::vector<T>& home) : home_(home), v_(std::move(home)) {
    home_.clear();
    v_.clear();
  }
  ~Scratch() {
    v_.clear();
    if (v_.capacity() >= home_.capacity()) home_ = std::move(v_);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::vector<T>& operator*() { return v_; }
  std::vector<T>* operator->() { return &v_; }

 private:
  std::vector<T>& home_;
  std::vector<T> v_;
};

}  // namespace vorn
