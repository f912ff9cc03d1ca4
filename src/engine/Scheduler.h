// The scene's timers and routines. Owned by the scene; components reach it through their own
// Invoke / StartCoroutine calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace zb {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // period < 0: a one-shot timer.
  bool invoke(Component& owner, std::string_view op, double delay, double period);
  bool isInvoking(const Component& owner, std::string_view op) const;
  bool isInvoking(const Component& owner) const;
  void cancelInvoke(const Component& owner, std::string_view op);
  void cancelInvokes(const Component& owner);
  // Runs every timer that is due, earliest first (a short period catches up within one frame).
  // Timers started during this stage wait for the next frame.
  void runTimers();

  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle handle) const;
  // Resumes each routine whose wait is over, in start order, each at most once per frame.
  void runRoutines();

  void clear();
  std::size_t timerCount() const;
  std::size_t routineCount() const;

 private:
  struct Timer {
    Component* owner;
    std::string op;
    double due;
    double period;
    std::uint64_t seq;
    bool alive = true;
  };
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Routine routine;
    std::int64_t lastFrame;
    bool running = false;
    bool alive = true;
  };
  bool due(const Entry& e) const;
  void resume(Entry& e);
  void kill(Entry& e);
  void compact();

  const Time& time_;
  std::vector<Timer> timers_;
  std::vector<std::unique_ptr<Entry>> routines_;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t nextRoutineId_ = 1;
  int runningTimers_ = 0;   // nesting depth of runTimers
  int runningRoutines_ = 0;
};

}  // namespace zb
