// The thread that writes saves behind the frame, so the frame only hands over a finished
// snapshot and rides on while the disk syncs.
//
// Protocol, all calls from the frame's thread:
// - post(job) hands over a job (one whole save). Jobs run one at a time, in the order posted.
//   A job posted while another is waiting to start replaces it: only the newest snapshot is
//   worth writing, and every snapshot is the whole record.
// - wait() returns once every posted job has run or been replaced. How a job went is its own
//   business to record.
// - busy() says whether a job is waiting or running, without waiting.
// - stop() waits, then ends the thread; the next post() starts a new one. Whoever owns the
//   thread's resources (a database connection) stops it before closing them, and a process
//   stops it before it forks, so no child inherits a writer it does not have.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zb {

class SaveWriter {
 public:
  using Job = std::function<void()>;

  SaveWriter() = default;
  ~SaveWriter() { stop(); }
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void post(Job job);
  void wait();
  bool busy();
  void stop();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable work_, done_;
  Job pending_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zb
