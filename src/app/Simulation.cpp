/*
 * Plays a game without a window for a number of game minutes and writes one table row for each.
 * The output files are opened first, then a session starts in a temporary data dir and the
 * automatic player drives it through a console. After each minute a row is read from the global
 * record, written out and kept for the plot and the summary, which follow once the session has
 * ended. Record and preferences store are process-wide, so the record is reset before the session
 * and the store leaves the folder before the folder is removed.
 */
#include "app/Simulation.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/Console.h"
#include "app/GameSession.h"
#include "app/SimulationPlot.h"
#include "platform/DeviceClock.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace zb {

namespace {

// Sixty frames a second for sixty seconds: 3600 frames, so minute 10 ends at frame 36000.
constexpr long kFramesPerMinute = 60L * 60;

// A data dir of the run's own, in memory where the system has a place for it: the game saves
// as it always does, without waiting on a disk.
class RunDir {
 public:
  RunDir() {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    // Falls back to the system's temporary folder when /dev/shm is absent or not writable.
    if (!std::filesystem::is_directory(base, ec) || access(base.c_str(), W_OK) != 0)
      base = std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "zurbike-simulate-XXXXXX").string();
    // mkdtemp replaces the X's in the pattern itself. On failure path_ stays empty, which is how
    // the caller learns of it.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // Uses the error_code form so that a folder that cannot be removed does not throw out of a
  // destructor.
  ~RunDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder while the first object still uses it.
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The console's answers are the player's to ignore; its errors are told.
class ErrorLines : public std::stringbuf {
 public:
  explicit ErrorLines(std::ostream& err) : err_(err) {}

 protected:
  // Runs when the stream is flushed: the lines gathered since the last flush are searched, then
  // dropped, so the buffer does not grow over a long run. The message starts with a line break
  // because the progress line is left without one.
  int sync() override {
    std::istringstream lines(str());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("error:", 0) == 0) err_ << "\nzurbike simulate: the player's line failed: " << line << "\n";
    str("");
    return 0;
  }

 private:
  std::ostream& err_;
};

// Looks from tier 6 down and takes the first real place. With 4 in RACE_3_RANK, 1 in RACE_2_RANK
// and 100 in the higher ones the answer is 4, though the lower tier holds a better place.
int placeInHighestTier() {
  const int places[] = {GameVar.RACE_6_RANK, GameVar.RACE_5_RANK, GameVar.RACE_4_RANK,
                        GameVar.RACE_3_RANK, GameVar.RACE_2_RANK, GameVar.RACE_1_RANK};
  for (int place : places)
    if (place > 0 && place < 100) return place;  // 100: never raced
  return 0;
}

// Repeats the language, offline state and device time that runSimulation sets; change them in both
// places or the trace no longer replays the same run.
std::string replayLine(const SimulateOptions& o) {
  return "# replay: zurbike console --seed " + std::to_string(o.seed) +
         " --lang kor --offline --device-time \"" + kSimulationDeviceTime +
         "\" --data-dir NEW_DIR --script THIS_FILE";
}

}  // namespace

// Reads the global record as it stands, so it must be called at the minute's end, before the game
// moves on.
SimulationRow SimulationRow::ofRecord(long minute) {
  SimulationRow r;
  r.minute = minute;
  r.gold = GameVar.COIN;
  r.rubies = GameVar.GEM;
  r.expLevel = GameVar.ZUR_EXP_LV;
  // The order here is shared by the column names in csvHeader and the curve names in the plot.
  r.upgradeLevels = {GameVar.ZUR_SPEED_LV, GameVar.ZUR_HP_LV, GameVar.ZUR_RESTORE_LV,
                     GameVar.ZUR_SPRINT_TIME_LV, GameVar.ZUR_SPRINT_RATE_LV};
  r.speedTotal = GameVar.zur_speed_big_total;
  r.checkpointStage = GameVar.checklimit_index;
  r.powerIndex = GameVar.power_index;
  r.bestRacePlace = placeInHighestTier();
  r.partsOwned = GameVar.bupum_index;
  return r;
}

// Fourteen columns, in the order csvLine writes them; the two must change together.
const char* SimulationRow::csvHeader() {
  return "minute,gold,rubies,exp_level,speed_level,hp_level,recovery_level,sprint_duration_level,"
         "sprint_chance_level,speed_total,checkpoint_stage,power_index,best_race_place,parts_owned";
}

std::string SimulationRow::csvLine() const {
  std::string s = std::to_string(minute) + "," + gold.toString() + "," + std::to_string(rubies) + "," +
                  std::to_string(expLevel);
  for (const BigAmount& level : upgradeLevels) s += "," + level.toString();
  // Before any race the place is left empty, giving two commas in a row, so a reader of the table
  // does not take 0 for a place.
  s += "," + speedTotal.toString() + "," + std::to_string(checkpointStage) + "," +
       std::to_string(powerIndex) + "," + (bestRacePlace > 0 ? std::to_string(bestRacePlace) : "") + "," +
       std::to_string(partsOwned);
  return s;
}

int runSimulation(const SimulateOptions& o, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  // Opened before the game runs, so a bad path is reported at once and not after hours of play.
  std::ofstream csv(o.csv, std::ios::trunc);
  if (!csv) {
    err << "zurbike simulate: cannot write the table " << o.csv << "\n";
    return 1;
  }
  std::ofstream trace;
  if (!o.trace.empty()) {
    trace.open(o.trace, std::ios::trunc);
    if (!trace) {
      err << "zurbike simulate: cannot write the trace " << o.trace << "\n";
      return 1;
    }
    trace << replayLine(o) << "\n";
  }
  csv << SimulationRow::csvHeader() << "\n";
  RunDir dir;
  if (dir.path().empty()) {
    err << "zurbike simulate: no temporary folder for the run's saved game\n";
    return 1;
  }

  Options game;
  game.face = Face::Console;
  game.dataDir = dir.path();
  game.seed = o.seed;
  game.lang = "kor";
  game.offline = true;  // nobody's time server is asked, and no day passes by the web
  game.deviceTime = parseDeviceTime(kSimulationDeviceTime);
  std::vector<SimulationRow> rows;
  std::map<int, long> stageReached;  // checkpoint stage -> the first minute it was the road's
  long failedLines = 0;
  {
    // The session's constructor leaves the global record as it is, so it is cleared here.
    GameVar = GameVarRecord{};
    GameSession session(game);
    session.startConsole();
    if (!session.lastError().empty()) {
      err << "zurbike simulate: " << session.lastError() << "\n";
      return 1;
    }
    ErrorLines errors(err);
    std::ostream answers(&errors);
    Console console(session, answers);
    // The run's store goes with its folder: nothing is gained by waiting for each save.
    console.setLinesAwaitSaves(false);
    AutoPlayer player(session, console, o.tapsPerSecond, o.policy, trace.is_open() ? &trace : nullptr);
    // The starting stage counts as reached at minute 0.
    stageReached[GameVar.checklimit_index] = 0;
    long shownPercent = -1;
    // A console that has finished ends the run early; later sums therefore use the rows played,
    // not the minutes asked for.
    for (long minute = 1; minute <= o.minutes && !console.finished(); ++minute) {
      // The target is counted from the start of the run: minute 3 plays on to frame 10800.
      player.playUntil(minute * kFramesPerMinute);
      // The flush is what makes ErrorLines report this minute's errors.
      answers.flush();
      rows.push_back(SimulationRow::ofRecord(minute));
      csv << rows.back().csvLine() << "\n";
      player.mark("minute " + std::to_string(minute));
      // try_emplace keeps the first entry: a stage reached at minute 5 and again at minute 9 stays
      // at 5.
      stageReached.try_emplace(GameVar.checklimit_index, minute);
      const long percent = minute * 100 / o.minutes;
      // Printed only when the whole percentage changes: in a run of 6000 minutes, once every 60.
      if (percent != shownPercent) {
        err << "\rzurbike simulate: " << percent << "% of " << o.minutes / 60.0 << " game hours" << std::flush;
        shownPercent = percent;
      }
    }
    err << "\n";
    // Copied out because the player ends with this block.
    failedLines = player.failedLines();
    // Also waits for pending saves, so none is still being written when the store and its folder
    // go.
    session.notifyQuit();
  }
  Preferences().openMemory();  // the run's store goes with its folder
  csv.close();
  int status = 0;
  // The stream remembers a failed write, so one test after the close covers every row and the last
  // flush.
  if (!csv) {
    err << "zurbike simulate: the table " << o.csv << " was not written whole\n";
    status = 1;
  }
  std::string plotError;
  // A failed plot changes the status but not the rest: the summary is still written.
  if (!o.plot.empty() && !writeSimulationPlot(rows, o, &plotError)) {
    err << "zurbike simulate: " << plotError << "\n";
    status = 1;
  }

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double gameSeconds = static_cast<double>(rows.size()) * 60;
  std::ostringstream summary;
  summary.precision(3);
  summary << "game hours: " << gameSeconds / 3600 << " (policy " << policyName(o.policy) << ", seed "
          << o.seed << ", " << o.tapsPerSecond << " taps a second)\n";
  // The floor on the wall time prevents a division by zero. 600 game minutes are 36000 seconds;
  // played in 60 they read as 600x.
  summary << "wall seconds: " << wall << " (" << static_cast<long>(gameSeconds / std::max(wall, 1e-6))
          << "x real time)\n";
  if (!rows.empty()) {
    const SimulationRow& last = rows.back();
    summary << "at the end: gold " << last.gold.toString() << ", speed total " << last.speedTotal.toString()
            << ", checkpoint stage " << last.checkpointStage << ", power index " << last.powerIndex
            << ", parts " << last.partsOwned << "\n";
  }
  summary << "checkpoint stage first reached at game minute:";
  for (const auto& [stage, minute] : stageReached) summary << " " << stage << "@" << minute;
  summary << "\n";
  if (failedLines > 0) summary << "console lines that failed: " << failedLines << "\n";
  out << summary.str();
  return status;
}

}  // namespace zb
