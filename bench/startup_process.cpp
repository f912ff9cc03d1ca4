// The game as a process: how long from its start to the first frame of the game scene on screen
// (headless, the art it shows rasterised and the shot written), and how much memory it holds at
// most while it plays a while and is shot from time to time. Both run `zurbike console` in a
// child with the offscreen video driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProcessPeak.h"
#include "shell/SoundRecipes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
  bool ok = false;
  double seconds = 0;
  long peakKb = 0;
};

using zb::bench::highWaterKb;

// Runs the console on a fresh data dir with `script`; its output goes nowhere.
Child runConsole(const fs::path& dir, const std::string& script) {
  fs::remove_all(dir / "data");
  fs::create_directories(dir);
  const fs::path scriptFile = dir / "script.txt";
  std::ofstream(scriptFile) << script;
  const std::string data = (dir / "data").string(), scriptPath = scriptFile.string();
  const char* argv[] = {ZURBIKE_BINARY, "console", "--data-dir", data.c_str(), "--seed", "1", "--lang", "kor",
                        "--script", scriptPath.c_str(), nullptr};
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Child child;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ZURBIKE_BINARY, &io, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&io);
  if (spawned != 0) return child;
  // The child's own high-water mark, read while it runs: the peak the kernel reports at its end
  // would also count this process's memory, which a spawned child starts out sharing.
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return child;
    child.peakKb = std::max(child.peakKb, highWaterKb(pid));
    ::usleep(1000);
  }
  child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(dir / "shot.png");
  return child;
}

fs::path benchDir(const char* what) {
  return fs::temp_directory_path() / (std::string("zb-bench-") + what + "-" + std::to_string(::getpid()));
}

// Process start to the game scene's first frame written as a picture, then the exit routine.
void BM_StartUpToFirstGameFrame(benchmark::State& state) {
  const fs::path dir = benchDir("startup");
  const std::string script = "screenshot " + (dir / "shot.png").string() + "\n";
  for (auto _ : state) {
    const Child child = runConsole(dir, script);
    if (!child.ok) {
      state.SkipWithError("the console did not start, shoot and end cleanly");
      break;
    }
    state.SetIterationTime(child.seconds);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartUpToFirstGameFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A minute of play in the yard: the opening talk tapped through, riding, the upgrade popup opened
// and closed, with a shot every ten seconds of game time. Reports the child's peak resident memory.
void BM_RunningGamePeakMemory(benchmark::State& state) {
  const fs::path dir = benchDir("memory");
  std::string script;
  const std::string shot = "screenshot " + (dir / "shot.png").string() + "\n";
  for (int i = 0; i < 12; ++i) script += "tap\n";  // through the opening talk
  for (int second = 0; second < 60; ++second) {
    script += "tap 5\nframes 60\n";
    if (second % 10 == 0) script += shot;
    if (second == 20) script += "call UIManager.upgrade\nframes 30\n" + shot + "call UIManager.x_upgrade\n";
  }
  Child child;
  for (auto _ : state) {
    child = runConsole(dir, script);
    if (!child.ok) {
      state.SkipWithError("the console did not play the script and end cleanly");
      break;
    }
    state.SetIterationTime(child.seconds);
  }
  state.counters["peak_MB"] = static_cast<double>(child.peakKb) / 1024.0;
  // The window plays sound as well: every synthesised buffer it can hold, the mixer's copy aside.
  zb::SoundRecipes sounds;
  double bytes = 0;
  for (const auto* names : {&zb::SoundRecipes::effectNames(), &zb::SoundRecipes::musicNames()})
    for (const std::string& name : *names)
      if (const zb::Pcm* pcm = sounds.renderSound(name, 1)) bytes += static_cast<double>(pcm->samples.size() * 2);
  state.counters["sound_bank_MB"] = bytes / (1024.0 * 1024.0);
  fs::remove_all(dir);
}
BENCHMARK(BM_RunningGamePeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// What the window waits for in sound before its first frame: the bank, and the logo's music it
// starts with; the rest is synthesised when first played.
void BM_SoundBankReadyForTheLogo(benchmark::State& state) {
  for (auto _ : state) {
    zb::SoundRecipes sounds;
    benchmark::DoNotOptimize(sounds.renderSound("bgm_logo", 1));
  }
}
BENCHMARK(BM_SoundBankReadyForTheLogo)->Unit(benchmark::kMillisecond);

}  // namespace
