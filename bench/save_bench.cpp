// One full save and one full load of the record, on disk (every commit synced) and in memory;
// the frame's part of a save (its snapshot); and a save beside a bare SQLite transaction of the
// same rows, with the same journal and sync settings, on the same disk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "AllocationCount.h"
#include "BenchSummary.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/SaveSnapshot.h"
#include "state/SavedKeys.h"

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

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A whole save as the player waits for it: the snapshot, then the write on the writer thread.
void BM_GameVarSave(benchmark::State& state) {
  DataDir dir;
  openStore(state.range(0) != 0, dir);
  fillRecord();
  for (auto _ : state) {
    GameVar.Save();
    zb::Preferences().waitForSaves();
  }
  state.SetLabel(state.range(0) ? "file" : "memory");
  zb::Preferences().openMemory();
}

// What a save costs the frame: the record taken and handed over; the write is not timed. Each
// save waits for the one before, so every one takes over the storage of a finished snapshot, as
// the autosave's do.
void BM_GameVarSaveSnapshotOnTheFrame(benchmark::State& state) {
  DataDir dir;
  openStore(true, dir);
  fillRecord();
  std::vector<double> each;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t allocated = zb::bench::threadAllocationCount();
    const auto started = std::chrono::steady_clock::now();
    GameVar.Save();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    allocations += zb::bench::threadAllocationCount() - allocated;
    state.SetIterationTime(spent.count());
    each.push_back(spent.count() * 1e6);
    zb::Preferences().waitForSaves();
  }
  state.counters["allocs_per_snapshot"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(3 * zb::savedKeys().size());
  zb::bench::ReportFigure(state, "save_snapshot_us", median(each));
  zb::Preferences().openMemory();
}

// The rows of a save written by hand into a table of the same shape: one prepared upsert per
// row inside one transaction, WAL journal, every commit synced, as the store opens its file.
class BareTable {
 public:
  explicit BareTable(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS "
                 "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) "
                       "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareTable() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  bool write(const zb::PrefsStore::Rows& rows) {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& row : rows) {
      sqlite3_bind_text(upsert_, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
              sqlite3_bind_int(upsert_, 2, 1);
              sqlite3_bind_int64(upsert_, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
              sqlite3_bind_int(upsert_, 2, 2);
              sqlite3_bind_double(upsert_, 3, v);
            } else {
              sqlite3_bind_int(upsert_, 2, 3);
              sqlite3_bind_text(upsert_, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
          },
          row.value);
      ok = sqlite3_step(upsert_) == SQLITE_DONE && ok;
      sqlite3_reset(upsert_);
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// One after the other, so both meet the disk in the same state; medians of each.
void BM_GameVarSaveBesideABareTransaction(benchmark::State& state) {
  DataDir dir;
  openStore(true, dir);
  fillRecord();
  BareTable bare(dir.path() + "/bare.sqlite3");
  std::vector<double> ours, theirs;
  std::size_t rowCount = 0;
  for (auto _ : state) {
    // Rows of their own, as a save's are: fresh check values change the pages every time.
    zb::PrefsStore::Rows rows;
    {
      SaveSnapshot snapshot;
      snapshot.take(GameVar);
      zb::PrefsStore::RowWriter writer(rows);
      snapshot.rows(writer);
    }
    rowCount = rows.size();
    auto t0 = std::chrono::steady_clock::now();
    GameVar.Save();
    zb::Preferences().waitForSaves();
    auto t1 = std::chrono::steady_clock::now();
    if (!bare.write(rows)) state.SkipWithError("the bare transaction failed");
    auto t2 = std::chrono::steady_clock::now();
    ours.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    theirs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  const double save = median(ours), plain = median(theirs);
  state.counters["bare_ms"] = plain;
  state.counters["rows"] = static_cast<double>(rowCount);
  zb::bench::ReportFigure(state, "save_ms", save);
  zb::bench::ReportFigure(state, "save_ratio_to_bare", plain > 0 ? save / plain : 0);
  zb::Preferences().openMemory();
}

// On disk, each load goes through a connection opened afresh, as the start-up's does, so its
// pages come from the file rather than from the last load's cache; the opening is not timed.
void BM_GameVarLoad(benchmark::State& state) {
  DataDir dir;
  const bool onDisk = state.range(0) != 0;
  openStore(onDisk, dir);
  fillRecord();
  GameVar.Save();
  zb::Preferences().waitForSaves();
  std::vector<double> each;
  for (auto _ : state) {
    if (onDisk) openStore(true, dir);
    const auto started = std::chrono::steady_clock::now();
    GameVar.Load();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    state.SetIterationTime(spent.count());
    each.push_back(spent.count() * 1e3);
    benchmark::DoNotOptimize(GameVar.COIN);
  }
  if (onDisk) zb::bench::ReportFigure(state, "load_ms", median(each));
  state.SetLabel(onDisk ? "file" : "memory");
  zb::Preferences().openMemory();
}

// Medians over repetitions: a file-backed save waits for the disk, which varies from run to run.
BENCHMARK(BM_GameVarSave)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// A fixed count: each one waits for its write, which the timing leaves out.
BENCHMARK(BM_GameVarSaveSnapshotOnTheFrame)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameVarSaveBesideABareTransaction)->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameVarLoad)
    ->UseManualTime()
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
