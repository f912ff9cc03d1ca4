/*
 * Turns the argument list into an Options record in one left-to-right pass, guided by one table of
 * command words and one of options; the help text is built from the same tables. The first bad
 * word or value ends the parse with a message and status 2. Checks that need the whole line, and
 * the defaults for the data dir and the seed, wait until the pass is over. The environment and the
 * random seed come in as functions. Parsing only names the data dir; ensureDirectory is the
 * separate step that creates it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/AssetDir.h"

namespace zb {

namespace {

// `argument` decides how the parser reads the option: nullptr makes it a flag that refuses a
// value, anything else makes it take one. The text is also the placeholder in the help and in the
// "needs a value" message.
struct OptionInfo {
  const char* name;
  const char* argument;
  const char* help;
};

// A row makes an option known and lists it in the help, but its effect is in parseCommandLine. A
// valued option with no branch there would be accepted and dropped, and a flag other than
// --offline counts as a request for help.
constexpr OptionInfo kOptions[] = {
    {"--data-dir", "DIR",
     "where the saved game lives (default $XDG_DATA_HOME/zurbike, else "
     "~/.local/share/zurbike)"},
    {"--seed", "N", "the game's random source (default: a fresh one each run)"},
    {"--lang", "kor|jap|eng", "the device language reported at first start (default: the "
                              "desktop's locale)"},
    {"--script", "FILE", "console only: commands from FILE instead of standard input"},
    {"--ad-fill", "F", "chance from 0 to 1 that an ad is there when the game asks (default 1)"},
    {"--ad-load-delay", "S", "seconds an ad takes to load (default 1)"},
    {"--time-url", "URL", "where the attendance asks for the day (default: the build setting "
                          "ZB_TIME_URL)"},
    {"--device-time", "\"YYYY-MM-DD HH:MM:SS\"",
     "the device's local date and time at start, running on with the game (default: the "
     "machine's clock)"},
    {"--offline", nullptr, "the device reports no network"},
    {"--help", nullptr, "this text"},
};

// The faces besides the window, each a word before or among the options.
struct CommandInfo {
  const char* name;
  Face face;
  const char* argument;  // nullptr: none; in brackets: optional
  const char* help;
};

// Window and Help have no row: Window is what Options starts with when no command word is given,
// and Help is reached through --help.
constexpr CommandInfo kCommands[] = {
    {"console", Face::Console, nullptr, "the same game, headless, driven line by line"},
    {"backups", Face::Backups, nullptr, "lists the backups of the saved game"},
    {"restore", Face::Restore, "NAME", "puts backup NAME in place of the saved game"},
    {"export", Face::Export, "[FILE]", "writes the saved game as a save code"},
    {"import", Face::Import, "FILE|-", "replaces the saved game by the save code in FILE (-: stdin)"},
};

// The pointer leads into the constant table, so it stays good for the whole run. nullptr lets the
// caller try the word as a command's argument instead.
const CommandInfo* findCommand(std::string_view name) {
  for (const auto& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Matches the whole name, so the caller must first cut off a `=value` part.
const OptionInfo* findOption(std::string_view name) {
  for (const auto& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

// Starts from a fresh result: options read before the error are dropped, and the caller gets
// default ones beside the message.
CommandLineResult failure(std::string message) {
  CommandLineResult r;
  r.ok = false;
  r.exitStatus = 2;
  r.message = std::move(message) + " (zurbike --help lists the options)";
  return r;
}

// With XDG_DATA_HOME=/d the answer is /d/zurbike; with XDG_DATA_HOME=d it falls through to HOME.
// An empty result is an error to parseCommandLine but only a remark in helpPlaces.
std::optional<std::string> defaultDataDir(const EnvLookup& env) {
  // XDG asks for an absolute path; a relative one is ignored.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/zurbike";
  if (const char* home = env("HOME"); home && *home)
    return std::string(home) + "/.local/share/zurbike";
  return std::nullopt;
}

}  // namespace

std::string helpText() {
  std::string out = "usage: zurbike [options]                    the game in a window\n";
  for (const auto& c : kCommands) {
    std::string head = std::string("       zurbike ") + c.name +
                       (c.argument ? std::string(" ") + c.argument : "") + " [options]";
    // Pads to column 44, where the text of the handwritten usage lines starts too. A longer head
    // gets two blanks, so name and help cannot run together.
    if (head.size() < 44) head.resize(44, ' ');
    else head += "  ";
    out += head + c.help + "\n";
  }
  out += "       zurbike simulate --hours H --csv FILE [...]\n"
         "                                            hours of the game played by an automatic\n"
         "                                            player (zurbike simulate --help)\n"
         "\noptions:\n";
  for (const auto& o : kOptions) {
    std::string head = std::string("  ") + o.name + (o.argument ? std::string(" ") + o.argument : "");
    // `  --seed N` is 10 characters long and gets 14 blanks; --device-time with its placeholder
    // overruns column 24 and gets two.
    if (head.size() < 24) head.resize(24, ' ');
    else head += "  ";
    out += head + o.help + "\n";
  }
  out +=
      "\nconsole commands (one per line; blank lines and # comments skipped):\n"
      "  get GameVar.F[i] | get C.F        set GameVar.F[i] VALUE | set C.F VALUE\n"
      "  call GameVar.OP ARGS | call C.OP ARGS\n"
      "  wait S | frames N | tap [N] | press C.OP [ARG] | hold C.OP S\n"
      "  text C.F [PATH] | shown C.F [PATH] | text C.F[i] | shown C.F[i]\n"
      "  screenshot FILE.png | restart | echo TEXT\n"
      "A bad line answers `error: <reason>`; the exit status is 1 if any line failed.\n"
      "\nkeys in the window:\n"
      "  left mouse button        touch\n"
      "  Space, Enter             tap the road (once per press)\n"
      "  Escape                   back\n"
      "  F11, Alt+Enter           fullscreen on or off\n"
      "  M                        all sound off or on\n"
      "  controller A / B         tap / back\n";
  return out;
}

std::string helpPlaces(const EnvLookup& env) {
  const std::string& assets = gameAssetDir();
  const auto data = defaultDataDir(env);
  return "\nassets: " + (assets.empty() ? std::string("none found") : assets) +
         "\ndefault data dir: " + (data ? *data : std::string("none (no home directory)")) + "\n";
}

// A repeated option overwrites the earlier value, as each branch simply assigns.
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const EnvLookup& env,
                                   const std::function<std::uint64_t()>& randomSeed) {
  CommandLineResult result;
  Options& o = result.options;
  bool faceGiven = false, seedGiven = false, dataDirGiven = false, help = false;
  const CommandInfo* command = nullptr;
  bool argumentGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "-" alone is import's standard input, not an option.
    if (arg.rfind("--", 0) != 0 || arg == "-") {
      // Options may stand before the command word. Once a command is found, later words skip this
      // lookup, so `restore export` restores the backup named export.
      if (const CommandInfo* c = faceGiven ? nullptr : findCommand(arg)) {
        command = c;
        o.face = c->face;
        faceGiven = true;
        continue;
      }
      // Takes one argument per command; `export a b` fails at b. A word with a single dash, such
      // as -x, comes this way too and is an argument or an error, not an option.
      if (command && command->argument && !argumentGiven) {
        o.commandArgument = arg;
        argumentGiven = true;
        continue;
      }
      return failure("unexpected argument: " + arg);
    }
    std::string name = arg, value;
    bool inlineValue = false;
    // Splits at the first '=', so the value may hold others: `--data-dir=/a=b` gives /a=b.
    if (auto eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    }
    const OptionInfo* option = findOption(name);
    if (!option) return failure("unknown option: " + name);
    if (!option->argument) {
      if (inlineValue) return failure(name + " takes no value");
      if (name == "--offline") o.offline = true;
      else help = true;
      continue;
    }
    if (!inlineValue) {
      // Only the end of the line counts as a missing value. The next word is taken whatever it
      // looks like, even if it starts with dashes.
      if (i + 1 >= args.size()) return failure(name + " needs a value " + option->argument);
      value = args[++i];
    }
    if (name == "--data-dir") {
      if (value.empty()) return failure("--data-dir needs a directory");
      o.dataDir = value;
      dataDirGiven = true;
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      // from_chars stops without an error at the first character it cannot use, so comparing p
      // with the end is what turns down `12x`. A number too big for 64 bits shows up in ec.
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || ec != std::errc() || p != value.data() + value.size())
        return failure("--seed needs a whole number from 0 to 18446744073709551615, got: " +
                       value);
      o.seed = seed;
      seedGiven = true;
    } else if (name == "--lang") {
      if (value != "kor" && value != "jap" && value != "eng")
        return failure("--lang is one of kor, jap, eng, got: " + value);
      o.lang = value;
    } else if (name == "--ad-fill" || name == "--ad-load-delay") {
      float v = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      bool whole = !value.empty() && ec == std::errc() && p == value.data() + value.size();
      if (name == "--ad-fill") {
        // The range is written as a negation so that nan, which from_chars reads, is refused: both
        // comparisons are false for it.
        if (!whole || !(v >= 0 && v <= 1)) return failure("--ad-fill needs a number from 0 to 1, got: " + value);
        o.adFill = v;
      } else {
        if (!whole || !(v >= 0 && v <= 600))
          return failure("--ad-load-delay needs seconds from 0 to 600, got: " + value);
        o.adLoadDelay = v;
      }
    } else if (name == "--device-time") {
      o.deviceTime = parseDeviceTime(value);
      if (!o.deviceTime)
        return failure("--device-time needs a date and time \"YYYY-MM-DD HH:MM:SS\", got: " + value);
    } else if (name == "--script") {
      if (value.empty()) return failure("--script needs a file");
      o.script = value;
    } else if (name == "--time-url") {
      if (value.empty()) return failure("--time-url needs an address");
      o.timeUrl = value;
    }
  }
  // Comes before the checks below, so `restore --help` works without a NAME and without a home
  // directory. A bad option anywhere on the line still fails, because the loop has already run to
  // its end.
  if (help) {
    o.face = Face::Help;
    return result;
  }
  // The bracket in the table is what makes an argument optional: `export` alone passes with an
  // empty commandArgument, `restore` alone fails.
  if (command && command->argument && command->argument[0] != '[' && !argumentGiven)
    return failure(std::string("zurbike ") + command->name + " needs " + command->argument);
  // Checked after the loop because --script may come before the word console.
  if (!o.script.empty() && o.face != Face::Console)
    return failure("--script is for `zurbike console`");
  if (!dataDirGiven) {
    auto dir = defaultDataDir(env);
    if (!dir) return failure("no home directory to keep the saved game in: give --data-dir DIR");
    o.dataDir = *dir;
  }
  if (!seedGiven) o.seed = randomSeed();
  return result;
}

// create_directories returns false for a directory that was already there, so success is judged by
// ec and is_directory instead. `error` may be null.
bool ensureDirectory(const std::string& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  if (error)
    *error = "cannot use the data dir " + dir + ": " +
             (ec ? ec.message() : std::string("not a directory"));
  return false;
}

}  // namespace zb
