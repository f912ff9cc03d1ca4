#include "platform/SaveWriter.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace zb {

void SaveWriter::post(Job job) {
  Job replaced;
  {
    std::lock_guard lock(mutex_);
    replaced = std::exchange(pending_, std::move(job));
    if (!thread_.joinable()) thread_ = std::thread(&SaveWriter::run, this);
  }
  work_.notify_one();
  // `replaced` (a whole snapshot) is freed here, outside the lock the writer needs.
}

void SaveWriter::run() {
  // Waking up to write must not take the core from the frame that woke it.
  sched_param none{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return pending_ || stopping_; });
    // A stop finishes what was handed over first.
    if (!pending_) return;
    Job job = std::exchange(pending_, nullptr);
    running_ = true;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    running_ = false;
    done_.notify_all();
  }
}

void SaveWriter::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !pending_ && !running_; });
}

bool SaveWriter::busy() {
  std::lock_guard lock(mutex_);
  return pending_ || running_;
}

void SaveWriter::stop() {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
  }
  work_.notify_all();
  thread_.join();
  std::lock_guard lock(mutex_);
  thread_ = std::thread();
  stopping_ = false;
}

}  // namespace zb
