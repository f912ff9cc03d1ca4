// One full save and one full load of the record, on disk (every commit synced) and in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace {

// A record with long amounts and full arrays, so the save writes real-sized values.
void fillRecord() {
  GameVar = GameVarRecord{};
  GameVar.COIN = BigAmount::parseOr("1234567890123456789012345678901234567890", 0);
  GameVar.ZUR_SPEED_LV = BigAmount::parseOr("98765432109876543210", 0);
  GameVar.lan = "kor";
  for (int i = 0; i < 40; ++i) GameVar.bupum_level[i] = i * 3;
  for (int i = 0; i < 52; ++i) GameVar.speed_record[i] = i * 0.25f;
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

void BM_GameVarSave(benchmark::State& state) {
  DataDir dir;
  openStore(state.range(0) != 0, dir);
  fillRecord();
  for (auto _ : state) GameVar.Save();
  state.SetLabel(state.range(0) ? "file" : "memory");
  zb::Preferences().openMemory();
}

void BM_GameVarLoad(benchmark::State& state) {
  DataDir dir;
  openStore(state.range(0) != 0, dir);
  fillRecord();
  GameVar.Save();
  for (auto _ : state) {
    GameVar.Load();
    benchmark::DoNotOptimize(GameVar.COIN);
  }
  state.SetLabel(state.range(0) ? "file" : "memory");
  zb::Preferences().openMemory();
}

BENCHMARK(BM_GameVarSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameVarLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
