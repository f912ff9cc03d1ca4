/*
 * Carries figures from benchmark bodies to the closing table and the JSON file. A benchmark
 * attaches its value to its own state as a counter; when the library hands over finished runs, the
 * reporter picks out the counters whose names are in the table here and keeps one value per name
 * in a map shared by the process. Table and file both walk that same list, so they can only be
 * written usefully after the benchmarks have run.
 */
#include "BenchSummary.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>

namespace zb::bench {

namespace {

struct Figure {
  const char* key;
  const char* what;
  std::optional<double> atMost;  // none: reported, with no target to meet
  bool inFile = true;             // false: the table's only; the file keeps its agreed keys
};

// The summary's keys, in the order of its table. A figure's target lives here and only here.
constexpr std::array<Figure, 15> kFigures{{
    {"frame_logic_us", "riding frame, logic, median (us)", std::nullopt},
    {"worst_frame_ms", "worst frame of an hour with autosave (ms)", 1.0},
    {"render_riding_ms", "riding frame, software render, median (ms)", std::nullopt},
    {"render_riding_p90_ms", "riding frame, software render, 90th pct (ms)", 8.0},
    {"render_ratio_to_blits", "render / unrotated blits of the same textures", 1.1},
    {"tap_us", "one tap's logic, median (us)", 2.0},
    {"taps100_ms", "100 taps in one frame (ms)", 0.2},
    {"allocs_per_tap", "heap allocations per tap", 10.0},
    {"window_peak_mb", "peak memory, a minute in a window with sound (MB)", 160.0},
    {"first_yard_frame_s", "start to the first yard frame in a window (s)", 0.5},
    {"save_ms", "full save on disk, median (ms)", std::nullopt},
    {"save_ratio_to_bare", "save / bare SQLite transaction of the same rows", std::nullopt},
    {"load_ms", "full load from disk, median (ms)", std::nullopt},
    {"save_snapshot_us", "a save's part on the frame, median (us)", 100.0, false},
    {"simulate_10h_s", "zurbike simulate --hours 10, wall time (s)", 15.0, false},
}};

// Compares contents, not pointers, and gives null for an unknown key. ReportFigure uses that to
// refuse a misspelt key, ReportRuns to pass over counters that are not figures.
const Figure* find(std::string_view key) {
  for (const Figure& f : kFigures)
    if (key == f.key) return &f;
  return nullptr;
}

// What the reported runs said, by key. A median of repetitions outranks a single run.
struct Measured {
  double value = 0;
  bool fromMedian = false;
};
std::map<std::string, Measured>& measured() {
  static std::map<std::string, Measured> m;
  return m;
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

}  // namespace

void ReportFigure(benchmark::State& state, std::string_view key, double value) {
  if (!find(key)) {
    // Static, so the text behind the pointer outlives this call.
    static std::string why;
    why = "no summary figure is called " + std::string(key);
    state.SkipWithError(why.c_str());
    return;
  }
  state.counters[std::string(key)] = value;
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const bool median = run.aggregate_name == "median";
    // Other aggregates (mean, stddev, cv) carry the same counter names, so without this test a
    // spread could be stored as the figure.
    if (run.error_occurred || (!median && !run.aggregate_name.empty())) continue;
    for (const auto& [name, counter] : run.counters) {
      if (!find(name)) continue;
      Measured& m = measured()[name];
      // Among equals the later run wins: single runs of 3, 4 and 9 leave 9, then a median of 4
      // replaces it and later single runs no longer count.
      if (m.fromMedian && !median) continue;
      m = {counter.value, median};
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::printTable(std::ostream& out) const {
  char line[160];
  std::snprintf(line, sizeof line, "\n%-22s %-50s %12s %8s  %s\n", "figure", "what", "measured",
                "target", "");
  out << line;
  for (const Figure& f : kFigures) {
    auto it = measured().find(f.key);
    const std::string value = it == measured().end() ? "not measured" : number(it->second.value);
    const std::string target = f.atMost ? "<= " + number(*f.atMost) : "-";
    // Compares the unrounded value, and the limit itself passes: against 8, a measured 8.0004
    // prints as 8 yet reads OVER. The missing entry is tested first because the later branches
    // dereference it.
    const char* verdict = it == measured().end() || !f.atMost ? ""
                          : it->second.value <= *f.atMost    ? "ok"
                                                             : "OVER";
    std::snprintf(line, sizeof line, "%-22s %-50s %12s %8s  %s\n", f.key, f.what, value.c_str(),
                  target.c_str(), verdict);
    out << line;
  }
}

bool SummaryReporter::writeJson(const std::string& path, std::string* error) const {
  // The ordered kind keeps insertion order, so the file's keys follow kFigures instead of the
  // alphabet.
  nlohmann::ordered_json summary = nlohmann::ordered_json::object();
  for (const Figure& f : kFigures) {
    if (!f.inFile) continue;
    auto it = measured().find(f.key);
    summary[f.key] = it == measured().end() ? nlohmann::ordered_json(nullptr)
                                            : nlohmann::ordered_json(it->second.value);
  }
  std::ofstream out(path);
  out << summary.dump(2) << "\n";
  // A file that did not open is noticed here too, since writing to a failed stream leaves it
  // failed.
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace zb::bench
