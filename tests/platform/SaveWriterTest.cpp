// The writer thread on its own: order, the newest waiting job replacing an older one, waiting,
// stopping. Jobs here hold a gate so the test decides when a write "takes long".
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SaveWriter.h"

namespace {

// A door a job waits at until the test opens it.
class Gate {
 public:
  void open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }
  void pass() {
    std::unique_lock lock(m_);
    reached_ = true;
    cv_.notify_all();
    cv_.wait(lock, [&] { return open_; });
  }
  void waitUntilReached() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return reached_; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false, reached_ = false;
};

// What the jobs did, in the order they did it.
class Log {
 public:
  void add(std::string what) {
    std::lock_guard lock(m_);
    done_.push_back(std::move(what));
  }
  std::vector<std::string> done() {
    std::lock_guard lock(m_);
    return done_;
  }

 private:
  std::mutex m_;
  std::vector<std::string> done_;
};

TEST(SaveWriter, JobsPostedWhileOneWritesLeaveOnlyTheNewestWaiting) {
  zb::SaveWriter writer;
  Log log;
  Gate gate;
  writer.post([&] {
    gate.pass();
    log.add("first");
  });
  gate.waitUntilReached();
  EXPECT_TRUE(writer.busy());
  for (const char* name : {"second", "third", "fourth"})
    writer.post([&log, name] { log.add(name); });
  gate.open();
  writer.wait();
  EXPECT_EQ(log.done(), (std::vector<std::string>{"first", "fourth"}));
  EXPECT_FALSE(writer.busy());
  writer.post([&] { log.add("fifth"); });
  writer.wait();
  EXPECT_EQ(log.done().back(), "fifth") << "an idle writer takes the next job";
}

TEST(SaveWriter, WaitReturnsOnlyOnceTheWriteInProgressHasEnded) {
  zb::SaveWriter writer;
  Gate gate;
  std::atomic<bool> finished = false;
  writer.post([&] {
    gate.pass();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    finished = true;
  });
  gate.waitUntilReached();
  gate.open();
  writer.wait();
  EXPECT_TRUE(finished);
  writer.wait();  // nothing left: returns at once
}

TEST(SaveWriter, StopWritesWhatWasHandedOverAndANewPostStartsAgain) {
  Log log;
  {
    zb::SaveWriter writer;
    Gate gate;
    writer.post([&] {
      gate.pass();
      log.add("writing");
    });
    gate.waitUntilReached();
    writer.post([&] { log.add("waiting"); });
    gate.open();
    writer.stop();
    EXPECT_EQ(log.done(), (std::vector<std::string>{"writing", "waiting"}));
    writer.post([&] { log.add("after the stop"); });
    writer.wait();
    EXPECT_EQ(log.done().back(), "after the stop");
    writer.post([&] { log.add("at the end"); });
  }  // going away writes what it holds
  EXPECT_EQ(log.done().back(), "at the end");
}

}  // namespace
