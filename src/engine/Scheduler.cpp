/*
 * Runs delayed calls and routines for components, measured against the shared time_. Timers call
 * an operation by name, picked by due time; routines are resumed in start order until they finish
 * or are stopped. Either may cancel or start others while running, so cancelling marks entries
 * dead and their removal waits until no pass over that list is under way.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace zb {

namespace {
// Timers call their operation without arguments, so one that takes parameters cannot be scheduled.
bool isParameterlessOp(const Component& c, std::string_view op) {
  const OpInfo* info = findOp(c.ops(), op);
  return info && info->params.empty();
}
}  // namespace

// Refuses a second live timer for the same owner and operation. A negative delay counts as 0.
bool Scheduler::invoke(Component& owner, std::string_view op, double delay, double period) {
  if (isInvoking(owner, op) || !isParameterlessOp(owner, op)) return false;
  timers_.push_back({&owner, std::string(op), time_.time + std::max(delay, 0.0), period, nextSeq_++});
  return true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view op) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return t.alive && t.owner == &owner && t.op == op;
  });
}

bool Scheduler::isInvoking(const Component& owner) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.alive && t.owner == &owner; });
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view op) {
  for (auto& t : timers_)
    if (t.owner == &owner && t.op == op) t.alive = false;
}

void Scheduler::cancelInvokes(const Component& owner) {
  for (auto& t : timers_)
    if (t.owner == &owner) t.alive = false;
}

void Scheduler::runTimers() {
  // Timers started by the calls below get this number or a higher one and are passed over, so an
  // operation that invokes itself with no delay cannot keep this loop going.
  const std::uint64_t stageSeq = nextSeq_;
  ++runningTimers_;
  for (;;) {
    // Earliest due first; equal times in the order the timers were started.
    std::size_t pick = timers_.size();
    // The search starts over after every call, because the call may have cancelled timers that
    // were due.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      const Timer& t = timers_[i];
      if (!t.alive || t.seq >= stageSeq || t.due > time_.time + kDueSlack) continue;
      if (pick == timers_.size() || t.due < timers_[pick].due ||
          (t.due == timers_[pick].due && t.seq < timers_[pick].seq))
        pick = i;
    }
    if (pick == timers_.size()) break;
    Timer& t = timers_[pick];
    // Copies: the call may start timers and move the list.
    Component* owner = t.owner;
    std::string op = t.op;
    // Stepping from the due time, not from now, avoids drift. With period 0.1, due 1.0 and time
    // 1.25, and kDueSlack left aside, it runs for 1.0, 1.1 and 1.2 and stays due at 1.3. A period
    // of 0 runs once, like a negative one.
    if (t.period > 0)
      t.due += t.period;
    else
      t.alive = false;
    // The timer is updated before this call because t may dangle afterwards. A one-shot is already
    // dead here, so its operation can invoke itself again.
    owner->call(op);
  }
  --runningTimers_;
  // A nested run must not erase, as the outer one still uses indexes into the list.
  if (runningTimers_ == 0)
    std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
}

// Runs the routine up to its first wait before returning; one that ends by then gives an empty
// handle. The entry lives on the heap, so e stays valid if the routine starts others.
RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  routine.bind(time_);
  auto entry = std::make_unique<Entry>(Entry{nextRoutineId_++, &owner, std::move(routine), time_.frameCount});
  Entry& e = *entry;
  routines_.push_back(std::move(entry));
  RoutineHandle handle{e.id};
  resume(e);
  return e.alive ? handle : RoutineHandle{};
}

void Scheduler::resume(Entry& e) {
  e.running = true;
  // Makes due() false for the rest of this frame, so a routine started or resumed now is not
  // resumed again in the same frame.
  e.lastFrame = time_.frameCount;
  try {
    e.routine.resume();
  } catch (...) {
    // Cleared before kill, which otherwise would leave the routine undestroyed.
    e.running = false;
    kill(e);
    throw;
  }
  e.running = false;
  // Also finishes off a routine stopped during its own run: that kill only marked it, and this one
  // destroys it.
  if (!e.alive || e.routine.done()) kill(e);
}

void Scheduler::kill(Entry& e) {
  e.alive = false;
  // A routine that stops itself is destroyed once it has returned to us.
  if (!e.running) e.routine.reset();
}

void Scheduler::stop(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e->id == handle.id && e->alive) kill(*e);
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& e : routines_)
    if (e->owner == &owner && e->alive) kill(*e);
}

bool Scheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& e) { return e->id == handle.id && e->alive; });
}

bool Scheduler::due(const Entry& e) const {
  if (e.lastFrame == time_.frameCount) return false;
  const auto& w = e.routine.waiting();
  switch (w.wait) {
    case Routine::WaitKind::GameTime: return w.until <= time_.time + kDueSlack;
    case Routine::WaitKind::RealTime: return w.until <= time_.unscaledTime + kDueSlack;
    case Routine::WaitKind::NextFrame:
    case Routine::WaitKind::None: return true;
  }
  return true;
}

void Scheduler::runRoutines() {
  ++runningRoutines_;
  // Routines started during the pass land beyond this count and have had their first run in start.
  // The list cannot shrink meanwhile, since compact does nothing while runningRoutines_ is above
  // 0.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *routines_[i];
    if (e.alive && due(e)) resume(e);
  }
  --runningRoutines_;
  compact();
}

void Scheduler::compact() {
  if (runningRoutines_ > 0) return;
  std::erase_if(routines_, [](const auto& e) { return !e->alive && !e->running; });
}

void Scheduler::clear() {
  for (auto& t : timers_) t.alive = false;
  for (auto& e : routines_)
    if (e->alive) kill(*e);
  // Inside a timer's call the entries are only marked dead; the outermost runTimers erases them
  // when it ends.
  if (runningTimers_ == 0) timers_.clear();
  compact();
}

std::size_t Scheduler::timerCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; }));
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->alive; }));
}

}  // namespace zb
