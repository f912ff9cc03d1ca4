// The command line of `zurbike simulate`: how long, under which seed, how fast the automatic
// player taps, how it spends its gold, and where the table, the plot and the trace go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"

namespace zb {

struct SimulateOptions {
  long minutes = 0;           // game minutes to play, one CSV row each
  std::uint64_t seed = 0;     // the game's random source
  double tapsPerSecond = 8;
  BuyPolicy policy = BuyPolicy::Cheapest;
  std::string csv;            // the table, one row per game minute
  std::string plot;           // the PNG; empty: none
  std::string trace;          // the console lines the player ran; empty: none
};

struct SimulateCommandLine {
  SimulateOptions options;
  bool ok = true;
  bool help = false;
  std::string message;  // what went wrong, for standard error
};

// Reads the arguments after `simulate`; a missing --seed is drawn from `randomSeed`.
SimulateCommandLine parseSimulateCommandLine(const std::vector<std::string>& args,
                                             const std::function<std::uint64_t()>& randomSeed);

std::string simulateHelp();
const char* policyName(BuyPolicy policy);

}  // namespace zb
