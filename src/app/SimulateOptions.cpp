/*
 * Turns the words after `simulate` into checked options, or into a message that says which word
 * was wrong. One loop splits each option into name and value, checks the value and stores it; the
 * first bad word ends the parse. What must be present, and the seed, are settled after the loop,
 * so options may come in any order and a repeated one replaces its earlier value. No file is
 * opened here: paths are checked by their text alone.
 */
#include "app/SimulateOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace zb {

namespace {

constexpr double kMostHours = 1000;
constexpr double kMostTapsPerSecond = 60;  // one tap a frame

// Builds a fresh result, so options read before the bad word are dropped with it.
SimulateCommandLine failure(std::string message) {
  SimulateCommandLine r;
  r.ok = false;
  r.message = std::move(message) + " (zurbike simulate --help lists the options)";
  return r;
}

// The whole text must be one finite number. "1e2" gives 100; "8x" is refused because reading stops
// at the x, and "inf" because it is not finite.
std::optional<double> readNumber(std::string_view text) {
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

bool hasPngExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
  // hence the cast. "run.PNG" passes.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

}  // namespace

const char* policyName(BuyPolicy policy) { return policy == BuyPolicy::Speed ? "speed" : "cheapest"; }

std::string simulateHelp() {
  return "usage: zurbike simulate --hours H --csv FILE [options]\n"
         "  plays a fresh game headless under an automatic player and writes one row per game\n"
         "  minute; progress goes to standard error, a summary to standard output\n"
         "\noptions:\n"
         "  --hours H               game hours to play (at least one minute, at most 1000)\n"
         "  --csv FILE              the table: one row per game minute\n"
         "  --seed N                the game's random source (default: a fresh one, shown in the\n"
         "                          summary)\n"
         "  --taps-per-second T     how fast the player taps while not tired (default 8, at most 60)\n"
         "  --policy cheapest|speed cheapest: the cheapest upgrade it can afford; speed: speed, and\n"
         "                          HP when HP would not pay for the next tap (default cheapest)\n"
         "  --plot FILE.png         a plot of the run\n"
         "  --trace FILE            the console lines the player ran, a script for\n"
         "                          `zurbike console` (its first line says how to replay it)\n"
         "  --help                  this text\n";
}

SimulateCommandLine parseSimulateCommandLine(const std::vector<std::string>& args,
                                             const std::function<std::uint64_t()>& randomSeed) {
  SimulateCommandLine result;
  SimulateOptions& o = result.options;
  bool seedGiven = false, hoursGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    // A word already taken as another option's value never reaches this test: in `--csv --help`
    // the second word is the file name.
    if (name == "--help") {
      result.help = true;
      return result;
    }
    if (name.rfind("--", 0) != 0) return failure("unexpected argument: " + name);
    bool inlineValue = false;
    // Split at the first '=' only, so "--csv=a=b.csv" names the file "a=b.csv".
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    static const char* const kNames[] = {"--hours", "--csv", "--seed", "--taps-per-second",
                                         "--policy", "--plot", "--trace"};
    // Checked before a value is taken, so an unknown last word is called unknown rather than short
    // of a value.
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames))
      return failure("unknown option: " + name);
    // The flag tells "--seed=", an empty value, from "--seed", whose value is the next word.
    if (!inlineValue) {
      if (i + 1 >= args.size()) return failure(name + " needs a value");
      value = args[++i];
    }
    if (name == "--hours") {
      const auto h = readNumber(value);
      // The ceiling is tested before the multiplication, so a huge number never reaches lround.
      // 0.0167 hours is 1.002 and rounds to 1 minute; 0.008 is 0.48 and rounds to 0, which is
      // refused below like a text that is no number.
      const long minutes = h && *h <= kMostHours ? std::lround(*h * 60) : 0;
      if (minutes < 1)
        return failure("--hours needs game hours from one minute (0.0167) to 1000, got: " + value);
      o.minutes = minutes;
      hoursGiven = true;
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      // Reading into an unsigned type refuses a minus sign, and a number past 64 bits comes back
      // as an error.
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || ec != std::errc() || p != value.data() + value.size())
        return failure("--seed needs a whole number from 0 to 18446744073709551615, got: " + value);
      o.seed = seed;
      seedGiven = true;
    } else if (name == "--taps-per-second") {
      const auto t = readNumber(value);
      if (!t || *t < 0 || *t > kMostTapsPerSecond)
        return failure("--taps-per-second needs taps from 0 to 60, got: " + value);
      o.tapsPerSecond = *t;
    } else if (name == "--policy") {
      if (value == "cheapest") o.policy = BuyPolicy::Cheapest;
      else if (value == "speed") o.policy = BuyPolicy::Speed;
      else return failure("--policy is cheapest or speed, got: " + value);
    } else if (name == "--plot") {
      // An empty value has no extension, so it is refused here as well.
      if (!hasPngExtension(value)) return failure("--plot needs a .png file, got: " + value);
      o.plot = value;
    } else if (value.empty()) {
      // Only --csv and --trace get this far down the chain.
      return failure(name + " needs a file");
    } else {
      (name == "--csv" ? o.csv : o.trace) = value;
    }
  }
  if (!hoursGiven) return failure("--hours H is needed: how many game hours to play");
  if (o.csv.empty()) return failure("--csv FILE is needed: where the table goes");
  // A flag decides, not the value, because 0 is a valid seed. The source is asked only once
  // everything else has passed.
  if (!seedGiven) o.seed = randomSeed();
  return result;
}

}  // namespace zb
