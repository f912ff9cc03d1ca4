// Delayed routines as C++20 coroutines, so multi-step behaviour reads top to bottom:
//
//   zb::Routine Door::Open() {
//     anim->Play("open");
//     co_await zb::Wait(0.5f);      // game time: stops while the time scale is 0
//     co_await zb::NextFrame();
//     co_await CloseLater();        // another routine, run to its end
//   }
//   StartCoroutine(Open());
//
// A routine started with Component::StartCoroutine runs at once up to its first wait. Later
// steps run in the scene's routine stage (after Update and the timers, before LateUpdate), at
// most once per frame, in the order the routines were started.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/Time.h"

namespace zb {

class Routine {
 public:
  enum class WaitKind { None, NextFrame, GameTime, RealTime };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    const Time* time = nullptr;
    promise_type* root = this;                  // the routine the scene schedules
    std::coroutine_handle<promise_type> active; // set on the root: innermost running routine
    std::coroutine_handle<promise_type> parent; // the routine awaiting this one, if any

    Routine get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      active = h;
      return Routine(h);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.parent) {
          p.root->active = p.parent;
          return p.parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }

  // For the scheduler: start against a clock, and inspect what the innermost step waits for.
  void bind(const Time& time) { h_.promise().time = &time; }
  void resume() { h_.promise().active.resume(); }
  const promise_type& waiting() const { return h_.promise().active.promise(); }

  // Awaiting a routine runs it to its end inside the awaiting one.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) {
    promise_type& child = h_.promise();
    promise_type& parent = awaiting.promise();
    child.parent = awaiting;
    child.root = parent.root;
    child.time = parent.time;
    parent.root->active = h_;
    return h_;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

namespace detail {
struct RoutineWait {
  Routine::WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& p = h.promise();
    p.wait = kind;
    double now = 0;
    if (p.time) now = kind == Routine::WaitKind::RealTime ? p.time->unscaledTime : p.time->time;
    p.until = now + seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (scaled; frozen while the time scale is 0).
inline detail::RoutineWait Wait(double seconds) {
  return {Routine::WaitKind::GameTime, seconds};
}
// Seconds of unscaled time: still runs while the game is paused.
inline detail::RoutineWait WaitRealtime(double seconds) {
  return {Routine::WaitKind::RealTime, seconds};
}
// Resume in the next frame's routine stage (frames go on while the time scale is 0).
inline detail::RoutineWait NextFrame() { return {Routine::WaitKind::NextFrame, 0}; }

// Names one started routine; the default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace zb
