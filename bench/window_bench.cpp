// The window face as a player meets it: the real window path (offscreen video with the software
// renderer, SDL's dummy audio, so the sound bank and the mixer are there) played by zurbike_window_play in a child
// process. How long from the start of the process to the first frame of the yard on screen,
// tapping the logo as soon as it takes a tap; and the peak memory of a minute and a half of
// riding, with its peak after the first minute beside it to show it has stopped growing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchSummary.h"
#include "ProcessPeak.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using zb::bench::highWaterKb;

struct WindowRun {
  bool ok = false;
  double firstYardFrame = -1;  // seconds from the spawn to the line saying it was shown
  // By the child's own clock from its main: its first logo frame, and the logo to the yard.
  double logoFrame = -1, logoToYard = -1;
  long peakKbAtMinute = 0;     // the child's peak resident memory after 60 s of its life
  long peakKb = 0;             // ... at its end
};

WindowRun playWindow(double seconds) {
  WindowRun run;
  const fs::path dir = fs::temp_directory_path() / ("zb-bench-window-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  int out[2];
  if (::pipe(out) != 0) return run;
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_adddup2(&io, out[1], 1);
  posix_spawn_file_actions_addclose(&io, out[0]);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL's own software renderer, as on a machine without a GPU. Offscreen, the accelerated one
  // would be Mesa's llvmpipe, whose texture copies and thread buffers (several hundred MB,
  // varying from run to run) a player's GPU keeps out of the process.
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  const std::string data = dir.string(), secs = std::to_string(seconds);
  const char* argv[] = {ZURBIKE_WINDOW_PLAY, data.c_str(), secs.c_str(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ZURBIKE_WINDOW_PLAY, &io, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&io);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return run;
  }
  std::string text;
  bool done = false;
  int status = 0;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 1) > 0) {
      char buf[256];
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n > 0) {
        text.append(buf, static_cast<std::size_t>(n));
        if (run.firstYardFrame < 0 && text.find("first_yard_frame") != std::string::npos)
          run.firstYardFrame = std::chrono::duration<double>(Clock::now() - start).count();
        done = text.find("done") != std::string::npos;
      }
    }
    const long kb = highWaterKb(pid);
    run.peakKb = std::max(run.peakKb, kb);
    if (std::chrono::duration<double>(Clock::now() - start).count() <= 60) run.peakKbAtMinute = run.peakKb;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid || ended < 0) break;
  }
  ::close(out[0]);
  fs::remove_all(dir);
  const auto said = [&](const char* what) {
    const std::size_t at = text.find(what);
    return at == std::string::npos ? -1.0 : std::strtod(text.c_str() + at + std::strlen(what), nullptr);
  };
  run.logoFrame = said("first_logo_frame ");
  if (run.logoFrame >= 0 && said("first_yard_frame ") >= 0) run.logoToYard = said("first_yard_frame ") - run.logoFrame;
  run.ok = done && WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstYardFrame >= 0;
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// With the median's parts beside it (the logo's first frame, the logo to the yard, each a median
// of its own) and the spread of the whole.
void BM_WindowStartToFirstYardFrame(benchmark::State& state) {
  std::vector<double> times, logo, toYard;
  for (auto _ : state) {
    const WindowRun run = playWindow(0);
    if (!run.ok) {
      state.SkipWithError("the window did not start, reach the yard and end cleanly");
      return;
    }
    times.push_back(run.firstYardFrame);
    logo.push_back(run.logoFrame);
    toYard.push_back(run.logoToYard);
    state.SetIterationTime(run.firstYardFrame);
  }
  zb::bench::ReportFigure(state, "first_yard_frame_s", median(times));
  state.counters["fastest_s"] = *std::min_element(times.begin(), times.end());
  state.counters["slowest_s"] = *std::max_element(times.begin(), times.end());
  state.counters["first_logo_frame_s"] = median(logo);
  state.counters["logo_to_yard_s"] = median(toYard);
}
BENCHMARK(BM_WindowStartToFirstYardFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_WindowRidePeakMemory(benchmark::State& state) {
  WindowRun run;
  for (auto _ : state) {
    run = playWindow(90);
    if (!run.ok) {
      state.SkipWithError("the window did not play its ride and end cleanly");
      return;
    }
    state.SetIterationTime(90);
  }
  zb::bench::ReportFigure(state, "window_peak_mb", static_cast<double>(run.peakKb) / 1024.0);
  state.counters["growth_after_minute_mb"] = static_cast<double>(run.peakKb - run.peakKbAtMinute) / 1024.0;
}
BENCHMARK(BM_WindowRidePeakMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
