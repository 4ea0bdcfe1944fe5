// Timed routines as C++20 coroutines. Inside a component:
//   Routine Clap_func() { ...; co_await WaitSeconds{1.0f}; ...; co_await EndOfFrame{}; }
//   startRoutine(Clap_func());
// Waits are in scaled seconds (time scale 0 stalls them); NextFrame resumes in the next
// frame's routine step; EndOfFrame resumes at the end of the current frame.
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/pool.h"

namespace vorn {

struct WaitSeconds {
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  // Frames from the pools: a routine is made for every clap, every delayed effect.
  struct promise_type : Pooled {
    WaitKind wait = WaitKind::None;
    float seconds = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitSeconds w) {
      wait = WaitKind::Seconds;
      seconds = w.seconds;
      return {};
    }
    Awaiter await_transform(NextFrame) {
      wait = WaitKind::NextFrame;
      return {};
    }
    Awaiter await_transform(EndOfFrame) {
      wait = WaitKind::EndOfFrame;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  // Runs to the next wait; false once finished.
  bool resume() {
    if (!h_ || h_.done()) return false;
    h_.promise().wait = WaitKind::None;
    h_.resume();
    return !h_.done();
  }
  bool done() const { return !h_ || h_.done(); }
  WaitKind waitKind() const { return h_ ? h_.promise().wait : WaitKind::None; }
  float waitSeconds() const { return h_ ? h_.promise().seconds : 0.0f; }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

}  // namespace vorn
