// One full save and one full load of the record, on disk (every commit synced) and in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSummary.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace {

// Every saved entry holds a real-sized value: 40-digit amounts, non-zero numbers, set flags.
void fillRecord() {
  GameVar = GameVarRecord{};
  int n = 0;
  for (const zb::FieldInfo& f : GameVarRecord::fields()) {
    if (f.savedCount <= 0) continue;
    for (int j = 0, count = f.length > 0 ? f.savedCount : 1; j < count; ++j, ++n) {
      std::string value;
      switch (f.kind) {
        case zb::ValueKind::Big:
          value = "123456789012345678901234567890123456" + std::to_string(1000 + n);
          break;
        case zb::ValueKind::Int:
          value = std::to_string(n * 37 + 1);
          break;
        case zb::ValueKind::Float:
          value = zb::ValueCodec<float>::format(static_cast<float>(n) * 0.125f + 1.081f);
          break;
        case zb::ValueKind::Bool:
          value = "true";
          break;
        case zb::ValueKind::Text:
          value = "kor";
          break;
        default:
          continue;
      }
      f.set(&GameVar, j, value);
    }
  }
}

class DataDir {
 public:
  DataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zurbike-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void openStore(bool onDisk, const DataDir& dir) {
  if (onDisk)
    zb::openPreferences(dir.path());
  else
    zb::Preferences().openMemory();
}

double millisecondsEach(const benchmark::State& state, std::chrono::steady_clock::time_point since) {
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - since;
  return spent.count() / static_cast<double>(state.iterations());
}

void BM_GameVarSave(benchmark::State& state) {
  DataDir dir;
  openStore(state.range(0) != 0, dir);
  fillRecord();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) GameVar.Save();
  if (state.range(0)) zb::bench::ReportFigure(state, "save_ms", millisecondsEach(state, started));
  state.SetLabel(state.range(0) ? "file" : "memory");
  zb::Preferences().openMemory();
}

void BM_GameVarLoad(benchmark::State& state) {
  DataDir dir;
  openStore(state.range(0) != 0, dir);
  fillRecord();
  GameVar.Save();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    GameVar.Load();
    benchmark::DoNotOptimize(GameVar.COIN);
  }
  if (state.range(0)) zb::bench::ReportFigure(state, "load_ms", millisecondsEach(state, started));
  state.SetLabel(state.range(0) ? "file" : "memory");
  zb::Preferences().openMemory();
}

// Medians over repetitions: a file-backed save waits for the disk, which varies from run to run.
BENCHMARK(BM_GameVarSave)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameVarLoad)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
