// Work begun ahead: a job is made once, by a background thread or, if it has not begun, by the
// one asking for it; stopping drops what has not begun and waits for what runs.
#include "engine/sdl/MadeAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace zb::sdl {
namespace {

// Jobs are numbers; making one gives its square, but job 1 waits for a go-ahead, so a test
// knows which jobs are still queued behind it on one thread.
class Gate {
 public:
  int make(int job) {
    {
      std::unique_lock<std::mutex> hold(lock_);
      began_.insert(job);
      changed_.notify_all();
      if (job == 1) changed_.wait(hold, [&] { return open_; });
    }
    return job * job;
  }
  void open() {
    std::lock_guard<std::mutex> hold(lock_);
    open_ = true;
    changed_.notify_all();
  }
  void waitUntilBegun(int job) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return began_.contains(job); });
  }
  bool begun(int job) {
    std::lock_guard<std::mutex> hold(lock_);
    return began_.contains(job);
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::set<int> began_;
  bool open_ = false;
};

TEST(MadeAhead, AJobIsMadeOnceByWhoeverGetsToItFirst) {
  Gate gate;
  MadeAhead<int, int> ahead(1, [&](const int& j) { return gate.make(j); });
  ahead.start({1, 2, 3});
  gate.waitUntilBegun(1);
  EXPECT_TRUE(ahead.has(2));
  EXPECT_FALSE(ahead.has(4));
  // Queued behind 1: handed back, and the background never makes it.
  EXPECT_FALSE(ahead.claim(2));
  EXPECT_FALSE(ahead.has(2));
  // Being made: waited for.
  EXPECT_TRUE(ahead.claim(1));
  std::atomic<int> one{0};
  std::thread asker([&] { one = ahead.take(1); });
  gate.open();
  asker.join();
  EXPECT_EQ(one, 1);
  EXPECT_FALSE(ahead.has(1));  // taken
  ahead.stop();
  EXPECT_FALSE(gate.begun(2));
  const auto made = ahead.takeMade();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0], std::make_pair(3, 9));
  EXPECT_TRUE(ahead.takeMade().empty());
}

TEST(MadeAhead, StoppingDropsWhatHasNotBegunAndFinishesWhatRuns) {
  Gate gate;
  MadeAhead<int, int> ahead(1, [&](const int& j) { return gate.make(j); });
  ahead.start({1, 5, 6});
  gate.waitUntilBegun(1);
  std::thread stopper([&] { ahead.stop(); });
  while (ahead.has(5)) std::this_thread::yield();  // the queue is dropped while 1 still runs
  gate.open();
  stopper.join();
  EXPECT_FALSE(gate.begun(5));
  EXPECT_FALSE(gate.begun(6));
  const auto made = ahead.takeMade();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].second, 1);
  ahead.start({7});  // after stopping nothing more begins
  EXPECT_FALSE(ahead.has(7));
}

TEST(MadeAhead, ManyThreadsMakeNoJobTwiceAndLoseNone) {
  std::mutex lock;
  std::vector<int> made;
  MadeAhead<int, int> ahead(4, [&](const int& j) {
    std::lock_guard<std::mutex> hold(lock);
    made.push_back(j);
    return -j;
  });
  std::vector<int> jobs;
  for (int j = 0; j < 200; ++j) jobs.push_back(j);
  ahead.start(jobs);
  // The even ones asked for while the helpers work: waited for, or made here.
  std::map<int, int> results;
  for (int j = 0; j < 200; j += 2) results[j] = ahead.claim(j) ? ahead.take(j) : -j;
  ahead.stop();
  for (const auto& [job, result] : ahead.takeMade()) EXPECT_TRUE(results.emplace(job, result).second) << job;
  for (int j = 0; j < 200; j += 2) EXPECT_EQ(results.at(j), -j);
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(std::set<int>(made.begin(), made.end()).size(), made.size());
  for (int j : made) EXPECT_TRUE(results.contains(j)) << j;  // nothing made is lost
}

}  // namespace
}  // namespace zb::sdl
