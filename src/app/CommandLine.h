// The command line of `zurbike`: which face runs and the options both faces share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "platform/DeviceClock.h"

namespace zb {

enum class Face { Window, Console, Help, Backups, Restore, Export, Import };

struct Options {
  Face face = Face::Window;
  std::string dataDir;       // where the saved game lives; created when missing
  std::uint64_t seed = 0;    // the game's random source
  std::string lang;          // device language reported at first start: "kor", "jap", "eng";
                             // empty: the desktop's locale
  std::string script;        // console commands from this file; empty: standard input
  float adFill = 1;          // chance that a house-ad load fills, 0 to 1
  float adLoadDelay = 1;     // seconds until a house-ad load answers
  std::string timeUrl;       // where the day is asked; empty: the build setting
  std::optional<DeviceTime> deviceTime;  // the device's clock at start; none: the machine's
  bool offline = false;      // the device reports no network
  std::string commandArgument;  // restore's NAME, export's FILE (empty: standard output),
                                // import's FILE ("-": standard input)
};

struct CommandLineResult {
  Options options;
  bool ok = true;
  int exitStatus = 0;   // for a failed parse: 2
  std::string message;  // what went wrong, for standard error
};

using EnvLookup = std::function<const char*(const char*)>;

// Reads the arguments after the program name. A missing --data-dir becomes
// $XDG_DATA_HOME/zurbike, else $HOME/.local/share/zurbike; a missing --seed is drawn from
// `randomSeed`.
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const EnvLookup& env,
                                   const std::function<std::uint64_t()>& randomSeed);

// The text of `zurbike --help`.
std::string helpText();
// The closing lines of `zurbike --help`: the asset folder in use and the default data dir.
std::string helpPlaces(const EnvLookup& env);

// Creates the directory and its parents; false and *error when it cannot.
bool ensureDirectory(const std::string& dir, std::string* error);

}  // namespace zb
