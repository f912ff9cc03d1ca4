// Timers by operation name and routines, in game time.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

// Steps a scene in fixed frames of 1/60 s and checks when the timers and routines started through
// a Probe component run. Timer runs are counted in the probe or read back from the static Probe
// log, while routines write into the test's own vectors, flags or counters, which they hold by
// reference. Expected times are therefore given as frame numbers: 0.5 s asked for before the first
// step is due in frame 30.
constexpr float kFrame = 1.0f / 60;

struct Timers : ::testing::Test {
  Scene scene;
  Probe* probe = nullptr;
  void SetUp() override {
    // The log is shared by all probes, so entries of an earlier test would otherwise turn up in
    // pingFrames.
    Probe::log().clear();
    probe = scene.createObject("p")->AddComponent<Probe>();
  }
  // Frames at which Ping ran.
  std::vector<std::int64_t> pingFrames() {
    std::vector<std::int64_t> out;
    // Keeps only the number after the '@', so a line ending in "@30" gives 30.
    for (const auto& l : logOf({"Ping"})) out.push_back(std::stoll(l.substr(l.find('@') + 1)));
    return out;
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) scene.step(dt);
  }
};

TEST_F(Timers, RepeatingTimerFirstRunThenEveryPeriod) {
  // Started before frame 1: first run after 0.5 s (frame 30), then every 0.25 s (15 frames).
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0.5, 0.25));
  frames(61);
  EXPECT_EQ(pingFrames(), (std::vector<std::int64_t>{30, 45, 60}));
  EXPECT_TRUE(probe->IsInvoking("Ping"));
}

TEST_F(Timers, ZeroFirstDelayRunsInTheNextFrame) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0, 1));
  frames(1);
  EXPECT_EQ(pingFrames(), (std::vector<std::int64_t>{1}));
}

TEST_F(Timers, LongFrameCatchesUpEveryDueRun) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0.1, 0.1));
  // The frame spans the due times 0.1, 0.2 and 0.3; 0.3f is slightly above 0.3, which keeps the
  // last one inside.
  scene.step(0.3f);  // capped at maximumDeltaTime (1/3 s): three runs are due
  EXPECT_EQ(probe->count, 3);
}

TEST_F(Timers, StartingAgainWhilePendingDoesNothing) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 1, 1));
  frames(30);
  // Neither a second repeating timer nor a one-shot for the same operation may start or reset it.
  EXPECT_FALSE(probe->InvokeRepeating("Ping", 0.1, 0.1));
  EXPECT_FALSE(probe->Invoke("Ping", 0.1));
  // Ends at frame 61, one past the original due time. Had a refused call reset the timer at frame
  // 30, a run would show near frame 36.
  frames(31);
  EXPECT_EQ(pingFrames(), (std::vector<std::int64_t>{60}));
}

TEST_F(Timers, OneShotRunsOnceAndIsNoLongerPending) {
  ASSERT_TRUE(probe->Invoke("Ping", 0.1));
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  // The run is due in frame 6; the other 24 frames would reveal a second one.
  frames(30);
  EXPECT_EQ(probe->count, 1);
  EXPECT_FALSE(probe->IsInvoking("Ping"));
  EXPECT_TRUE(probe->Invoke("Ping", 0.1));  // free to start again
}

TEST_F(Timers, CancelStopsOnlyThatOperation) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0.5, 0.1));
  ASSERT_TRUE(probe->InvokeRepeating("Count", 0.5, 0.1));
  frames(10);
  probe->CancelInvoke("Ping");
  EXPECT_FALSE(probe->IsInvoking("Ping"));
  EXPECT_TRUE(probe->IsInvoking("Count"));
  frames(60);
  // Count's runs do not add to this counter, so zero means that the cancelled Ping stayed silent.
  EXPECT_EQ(probe->count, 0);
  // Without a name the call cancels whatever is still pending on the probe, here Count.
  probe->CancelInvoke();
  EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(Timers, RefusedRequests) {
  struct Case {
    const char* what;
    bool ok;
  } cases[] = {
      {"unknown operation", probe->Invoke("Nope", 1)},
      {"operation that takes an argument", probe->Invoke("Say", 1)},
      {"period of zero", probe->InvokeRepeating("Ping", 1, 0)},
      {"negative period", probe->InvokeRepeating("Ping", 1, -1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.ok) << c.what;
  // The calls were made while the array was being filled; none of them may have left a timer
  // behind.
  EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(Timers, TimersEndWithTheirObject) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0.1, 0.1));
  scene.Destroy(&probe->gameObject());
  frames(30);  // would crash on a dangling owner if the timer survived
  EXPECT_EQ(scene.scheduler().timerCount(), 0u);
}

TEST_F(Timers, TimeScaleZeroFreezesTimersAndOneResumesWhereTheyWere) {
  ASSERT_TRUE(probe->InvokeRepeating("Ping", 0.5, 0.5));
  frames(20);  // a third of a second in
  scene.time().timeScale = 0;
  frames(600);
  EXPECT_EQ(probe->count, 0);
  scene.time().timeScale = 1;
  // 20 frames before the freeze and 9 now make 29, one short of 0.5 s; the 600 frozen frames add
  // nothing.
  frames(9);
  EXPECT_EQ(probe->count, 0);
  frames(1);  // 30 frames of game time in all
  EXPECT_EQ(probe->count, 1);
}

// --- routines

Routine steps(Probe& p, std::vector<std::string>& out) {
  // The routine keeps references to both arguments across its waits, so the probe and the vector
  // must outlive it.
  out.push_back("a@" + std::to_string(p.scene().time().frameCount));
  co_await NextFrame();
  out.push_back("b@" + std::to_string(p.scene().time().frameCount));
  co_await Wait(0.5);
  out.push_back("c@" + std::to_string(p.scene().time().frameCount));
}

TEST_F(Timers, RoutineRunsItsStepsAcrossFramesInOrder) {
  std::vector<std::string> out;
  frames(1);
  RoutineHandle h = probe->StartCoroutine(steps(*probe, out));
  EXPECT_EQ(out, (std::vector<std::string>{"a@1"}));  // runs at once up to its first wait
  ASSERT_TRUE(h);
  frames(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a@1", "b@2"}));
  // The 0.5 s wait began in frame 2 and ends in frame 32; this stops at frame 31.
  frames(29);
  EXPECT_EQ(out.size(), 2u);
  frames(1);  // 0.5 s after frame 2
  EXPECT_EQ(out, (std::vector<std::string>{"a@1", "b@2", "c@32"}));
  EXPECT_FALSE(scene.scheduler().isRunning(h));
}

Routine inner(std::vector<std::string>& out) {
  out.push_back("inner 1");
  co_await Wait(0.1);
  out.push_back("inner 2");
}

Routine outer(std::vector<std::string>& out) {
  out.push_back("outer 1");
  co_await inner(out);
  out.push_back("outer 2");
  co_await NextFrame();
  out.push_back("outer 3");
}

TEST_F(Timers, AwaitedRoutineRunsToItsEndInsideTheOuterOne) {
  std::vector<std::string> out;
  probe->StartCoroutine(outer(out));
  EXPECT_EQ(out, (std::vector<std::string>{"outer 1", "inner 1"}));
  // 0.1 s is 6 frames. When inner ends, outer goes on in that same frame, so "inner 2" and "outer
  // 2" appear together.
  frames(6);
  EXPECT_EQ(out, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
  frames(1);
  EXPECT_EQ(out.back(), "outer 3");
}

TEST_F(Timers, StoppedRoutineRunsNoFurtherStep) {
  std::vector<std::string> out;
  RoutineHandle h = probe->StartCoroutine(steps(*probe, out));
  probe->StopCoroutine(h);
  // Long enough for both waits, which would have added two more entries.
  frames(60);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_FALSE(scene.scheduler().isRunning(h));
}

TEST_F(Timers, RoutinesStopWhenTheirObjectIsDeactivatedOrRemoved) {
  std::vector<std::string> a, b;
  probe->StartCoroutine(steps(*probe, a));
  probe->gameObject().SetActive(false);
  frames(60);
  EXPECT_EQ(a.size(), 1u);
  probe->gameObject().SetActive(true);
  // The first entry is written at once and the second in the frame that ends with the removal; the
  // 0.5 s wait never finishes.
  probe->StartCoroutine(steps(*probe, b));
  scene.Destroy(&probe->gameObject());
  frames(60);
  // Removal happens at the end of the frame: the step due in that frame still ran.
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(scene.scheduler().routineCount(), 0u);
}

TEST_F(Timers, RoutineOnInactiveObjectDoesNotStart) {
  std::vector<std::string> out;
  probe->gameObject().SetActive(false);
  EXPECT_FALSE(probe->StartCoroutine(steps(*probe, out)));
  // Not even the part before the first wait ran, which on an active object runs inside
  // StartCoroutine.
  EXPECT_TRUE(out.empty());
}

Routine waitThenMark(bool& done, double seconds) {
  co_await Wait(seconds);
  done = true;
}

Routine waitRealThenMark(bool& done, double seconds) {
  co_await WaitRealtime(seconds);
  done = true;
}

TEST_F(Timers, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits) {
  bool game = false, real = false;
  probe->StartCoroutine(waitThenMark(game, 0.5));
  probe->StartCoroutine(waitRealThenMark(real, 0.5));
  // Both waits have used 0.25 s here. The 120 frozen frames stand for 2 s of real time, enough for
  // one wait, while the other still needs 15 frames of game time.
  frames(15);
  scene.time().timeScale = 0;
  frames(120);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  scene.time().timeScale = 1;
  frames(14);
  EXPECT_FALSE(game);
  frames(1);
  EXPECT_TRUE(game);
}

// Takes the handle by reference because the first step runs inside StartCoroutine, before the
// caller has the handle. It may be used only after the first wait, when the assignment is done.
Routine stopsItself(Component& owner, RoutineHandle& self, int& steps) {
  ++steps;
  co_await NextFrame();
  ++steps;
  // Stopping does not cut off the code that is running: the body goes on to its next co_await and
  // is not resumed from there, so the third increment is never reached.
  owner.StopCoroutine(self);
  co_await NextFrame();
  ++steps;
}

TEST_F(Timers, RoutineMayStopItself) {
  int steps = 0;
  RoutineHandle h;
  h = probe->StartCoroutine(stopsItself(*probe, h, steps));
  frames(5);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(scene.scheduler().routineCount(), 0u);
}

}  // namespace
}  // namespace zb::test
