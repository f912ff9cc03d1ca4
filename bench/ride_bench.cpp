// The ride's costs: one frame of the game scene while riding fast with HP recovering (logic
// only, no back end), every frame of an hour of auto-run with the autosave writing a real file,
// and an hour of auto-run through the headless console.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScene.h"
#include "BenchSession.h"
#include "BenchSummary.h"
#include "app/GameSession.h"
#include "engine/Scene.h"
#include "platform/PrefsStore.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_RideFrameRidingFast(benchmark::State& state) {
  zb::bench::StartNewRecord();
  GameVar.ZUR_SPRINT_RATE_LV = 0;  // sprints stay rare: this measures plain fast riding
  zb::Scene scene;
  if (!zb::bench::LoadGameScene(state, scene)) return;
  auto* touch = scene.FindObjectOfType<TouchManager>(true);
  if (!touch) {
    state.SkipWithError("no TouchManager in the game scene");
    return;
  }
  // A deep HP pool that refills slowly keeps recovery running; taps about eight times a second
  // make every check count 4 (fast riding).
  for (int i = 0; i < 120; ++i) scene.step(kFrame);
  GameVar.total_hp = BigAmount(1000000);
  GameVar.current_hp = BigAmount(500000);
  GameVar.total_restore = 1;
  touch->SetUpgrade_HP_amount();
  long frame = 0;
  auto one = [&] {
    if (frame % 7 == 0) {
      scene.input().press(1, {360, 900});
    } else if (frame % 7 == 1) {
      scene.input().release(1, {360, 900});
    }
    ++frame;
    scene.step(kFrame);
  };
  for (int i = 0; i < 120; ++i) one();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) one();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - started;
  zb::bench::ReportFigure(state, "frame_logic_us", spent.count() / static_cast<double>(state.iterations()));
  state.counters["sp_lv"] = GameVar.sp_lv;
  state.counters["recovering"] = touch->IsInvoking("IncreaseHealth") ? 1 : 0;
  GameVar.AUTO = false;
}
BENCHMARK(BM_RideFrameRidingFast)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The game as the console starts it, saving into a data dir on disk, auto-running for an hour of
// game time; each frame is timed on its own, by the clock (what a player sees) and by the frame
// thread's own processor time (what the frame did, without the time other programs took the
// core). A frame that asks for a save is a save frame, whether or not its write is over by the
// frame's end.
//
// On a busy machine the clock's worst frame says little by itself, so each frame also counts the
// thread's context switches: a voluntary one means the frame waited (a lock, the disk), which is
// ours to fix; an involuntary one means the scheduler gave the core to someone else. The worst
// frame that nobody preempted is what the game's own code costs.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Switches {
  long waited = 0, preempted = 0;
};

Switches threadSwitches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return {u.ru_nvcsw, u.ru_nivcsw};
}

void BM_HourOfAutoRunEveryFrame(benchmark::State& state) {
  for (auto _ : state) {
    zb::bench::BenchSession bench("hour-frames");
    zb::GameSession& session = bench.session();
    auto* touch = session.scene().FindObjectOfType<TouchManager>(true);
    if (!session.lastError().empty() || !touch) {
      state.SkipWithError("the game did not start");
      break;
    }
    GameVar.GAME_FIRST_NOTICE = true;
    touch->Auto_Logic();
    zb::PrefsStore& store = zb::Preferences();
    double worst = 0, worstCpu = 0, worstSave = 0, worstSaveCpu = 0;
    double worstWaiting = 0, worstUnpreempted = 0;
    long over1ms = 0, cpuOver1ms = 0, saves = 0, waitingFrames = 0, preemptedFrames = 0;
    for (long frame = 0; frame < 3600L * 60; ++frame) {
      const long asked = store.savesAsked();
      const Switches before = threadSwitches();
      const double cpu0 = threadCpuMs();
      const auto t0 = std::chrono::steady_clock::now();
      session.step(kFrame);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      const double cpu = threadCpuMs() - cpu0;
      const Switches after = threadSwitches();
      worst = std::max(worst, ms);
      worstCpu = std::max(worstCpu, cpu);
      over1ms += ms > 1.0;
      cpuOver1ms += cpu > 1.0;
      if (after.waited > before.waited) {
        ++waitingFrames;
        worstWaiting = std::max(worstWaiting, ms);
      }
      if (after.preempted > before.preempted)
        ++preemptedFrames;
      else
        worstUnpreempted = std::max(worstUnpreempted, ms);
      if (store.savesAsked() > asked) {
        ++saves;
        worstSave = std::max(worstSave, ms);
        worstSaveCpu = std::max(worstSaveCpu, cpu);
      }
    }
    store.waitForSaves();
    state.counters["saves"] = static_cast<double>(saves);
    state.counters["frames_over_1ms"] = static_cast<double>(over1ms);
    state.counters["cpu_frames_over_1ms"] = static_cast<double>(cpuOver1ms);
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["worst_save_frame_ms"] = worstSave;
    state.counters["worst_save_frame_cpu_ms"] = worstSaveCpu;
    state.counters["frames_that_waited"] = static_cast<double>(waitingFrames);
    state.counters["worst_waiting_frame_ms"] = worstWaiting;
    state.counters["frames_preempted"] = static_cast<double>(preemptedFrames);
    state.counters["worst_unpreempted_frame_ms"] = worstUnpreempted;
    zb::bench::ReportFigure(state, "worst_frame_ms", worst);
  }
  GameVar = GameVarRecord{};
}
BENCHMARK(BM_HourOfAutoRunEveryFrame)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ConsoleHourOfAutoRun(benchmark::State& state) {
  const std::string dir = "/tmp/zurbike_bench_autorun";
  const std::string script = dir + "/hour.txt";
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  {
    std::ofstream out(script);
    out << "set GameVar.GAME_FIRST_NOTICE true\ncall TouchManager.Auto_Logic\nwait 3600\n"
           "get GameVar.AUTO\n";
  }
  const std::string cmd = std::string(ZURBIKE_BINARY) + " console --data-dir " + dir +
                          " --seed 1 --lang kor --script " + script + " > " + dir + "/out.txt 2>&1";
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    if (rc != 0) state.SkipWithError("the console run failed; see /tmp/zurbike_bench_autorun/out.txt");
  }
}
BENCHMARK(BM_ConsoleHourOfAutoRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
