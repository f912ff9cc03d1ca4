// Work begun before a frame asks for it: background threads do the jobs in the order given while
// the caller goes on. A job asked for while it runs is waited for; one not begun yet is handed
// back for the asker to do at once, so nothing is made twice and no frame waits behind a queue.
// Finished results wait until taken.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zb::sdl {

template <class Job, class Result>
class MadeAhead {
 public:
  // `make` runs on the background threads: it must touch nothing but its job.
  MadeAhead(std::size_t threads, std::function<Result(const Job&)> make)
      : threads_(std::max<std::size_t>(threads, 1)), make_(std::move(make)) {}
  MadeAhead(const MadeAhead&) = delete;
  MadeAhead& operator=(const MadeAhead&) = delete;
  ~MadeAhead() { stop(); }

  void start(std::vector<Job> jobs) {
    std::lock_guard<std::mutex> hold(lock_);
    if (stopping_) return;
    for (Job& j : jobs) entries_.push_back({std::move(j), State::Queued, {}});
    const std::size_t queued =
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Queued; });
    while (working_ < threads_ && working_ < queued) {
      ++working_;
      workers_.emplace_back([this] { work(); });
    }
  }

  // Queued, being made or made and not taken yet.
  bool has(const Job& job) {
    std::lock_guard<std::mutex> hold(lock_);
    return find(job) != entries_.end();
  }

  // True when the job is being made or made: take() gives its result. One still queued is
  // dropped from the queue (false), so the asker makes it now.
  bool claim(const Job& job) {
    std::lock_guard<std::mutex> hold(lock_);
    const auto it = find(job);
    if (it == entries_.end()) return false;
    if (it->state != State::Queued) return true;
    entries_.erase(it);
    return false;
  }

  // The result of a claimed job, waiting for it if need be.
  Result take(const Job& job) {
    std::unique_lock<std::mutex> hold(lock_);
    auto it = find(job);
    done_.wait(hold, [&] { return (it = find(job)) == entries_.end() || it->state == State::Made; });
    if (it == entries_.end()) return Result{};
    Result r = std::move(*it->result);
    entries_.erase(it);
    return r;
  }

  // Every finished job with its result, taken.
  std::vector<std::pair<Job, Result>> takeMade() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::pair<Job, Result>> out;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->state != State::Made) {
        ++it;
        continue;
      }
      out.emplace_back(std::move(it->job), std::move(*it->result));
      it = entries_.erase(it);
    }
    return out;
  }

  // Drops what has not begun, waits for what runs; the finished results are left to takeMade.
  void stop() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
      entries_.remove_if([](const Entry& e) { return e.state == State::Queued; });
    }
    for (std::thread& t : workers_) t.join();
    workers_.clear();
  }

 private:
  enum class State { Queued, Making, Made };
  struct Entry {
    Job job;
    State state;
    std::optional<Result> result;
  };

  typename std::list<Entry>::iterator find(const Job& job) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.job == job; });
  }

  void work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      const auto it =
          std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Queued; });
      if (stopping_ || it == entries_.end()) break;
      it->state = State::Making;
      // List entries stay where they are while others come and go.
      const Job& job = it->job;
      hold.unlock();
      Result made = make_(job);
      hold.lock();
      it->result = std::move(made);
      it->state = State::Made;
      done_.notify_all();
    }
    --working_;
  }

  const std::size_t threads_;
  const std::function<Result(const Job&)> make_;
  std::mutex lock_;
  std::condition_variable done_;
  std::list<Entry> entries_;
  std::vector<std::thread> workers_;
  std::size_t working_ = 0;
  bool stopping_ = false;
};

}  // namespace zb::sdl
