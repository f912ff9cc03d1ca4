// `zurbike simulate`: a fresh game played headless for hours of game time by the automatic
// player, on the console's own scene, rules and clock, in a data dir of its own that is gone
// afterwards. Every game minute the record is read into one row of the table; the plot is
// drawn from the rows at the end.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/SimulateOptions.h"
#include "state/BigAmount.h"

namespace zb {

// The record at the end of one game minute.
struct SimulationRow {
  long minute = 0;
  BigAmount gold;
  int rubies = 0;
  int expLevel = 0;
  std::array<BigAmount, 5> upgradeLevels;  // speed, HP, recovery, sprint duration, sprint chance
  BigAmount speedTotal;
  int checkpointStage = 0;
  int powerIndex = 0;
  int bestRacePlace = 0;  // in the highest tier raced; 0 before any race
  int partsOwned = 0;

  static SimulationRow ofRecord(long minute);
  static const char* csvHeader();
  std::string csvLine() const;
};

// The fixed moment the device's clock starts at, so a seed alone decides a run.
inline constexpr const char* kSimulationDeviceTime = "2026-01-05 09:00:00";

// Plays the run; the summary goes to `out`, progress and problems to `err`. The exit status:
// 0, or 1 when a file could not be written or the game did not start.
int runSimulation(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zb
