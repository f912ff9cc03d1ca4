/*
 * Runs the command-line parser over tables of argument lists and compares the chosen face, the
 * option values, and the status and message of a refusal. Nearly all cases go through one helper
 * that supplies a made-up environment and a fixed seed source, so results don't depend on the
 * machine or on chance. Separate tests cover the help text and the creation of the data directory,
 * the latter on real files inside a temporary directory.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/TempDir.h"

namespace zb {
namespace {

// Stands in for the process environment. A name missing from the map gives null, while a name set
// to "" gives an empty string, so tests can tell an unset variable from an empty one.
struct Env {
  std::map<std::string, std::string> vars;
  EnvLookup lookup() const {
    // Captures this, and the returned pointers belong to the map, so the Env must outlive the
    // lookup and every string obtained through it.
    return [this](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  }
};

// The seed source returns 777, so finding 777 in the options proves that no seed came from the
// arguments. The default environment has only HOME, which leads to the data directory under
// /home/zur/.local/share.
CommandLineResult parse(const std::vector<std::string>& args, const Env& env = {{{"HOME", "/home/zur"}}}) {
  return parseCommandLine(args, env.lookup(), [] { return std::uint64_t{777}; });
}

TEST(CommandLine, ReadsEveryOption) {
  struct Case {
    std::vector<std::string> args;
    Face face;
    std::string dataDir;
    std::uint64_t seed;
    std::string lang;
    std::string script;
  };
  // The seeds cover both ends of the range: 0 has to be kept as a given value and not replaced by
  // 777, and 18446744073709551615 is the largest 64-bit unsigned number. Values are accepted both
  // as a separate argument and after an equals sign.
  const Case cases[] = {
      {{}, Face::Window, "/home/zur/.local/share/zurbike", 777, "", ""},
      {{"console"}, Face::Console, "/home/zur/.local/share/zurbike", 777, "", ""},
      {{"console", "--data-dir", "/tmp/d", "--seed", "1", "--lang", "kor", "--script", "s.txt"},
       Face::Console, "/tmp/d", 1, "kor", "s.txt"},
      {{"console", "--data-dir=/tmp/e", "--seed=18446744073709551615", "--lang=jap"},
       Face::Console, "/tmp/e", 18446744073709551615ull, "jap", ""},
      // Options may come before the face.
      {{"--seed", "0", "console"}, Face::Console, "/home/zur/.local/share/zurbike", 0, "", ""},
      {{"--lang", "eng"}, Face::Window, "/home/zur/.local/share/zurbike", 777, "eng", ""},
      {{"--help"}, Face::Help, "", 0, "", ""},
      {{"console", "--help"}, Face::Help, "", 0, "", ""},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    ASSERT_TRUE(r.ok) << line << r.message;
    EXPECT_EQ(r.options.face, c.face) << line;
    // For help only the face matters, so the other columns of those rows are fillers and are not
    // compared.
    if (c.face == Face::Help) continue;
    EXPECT_EQ(r.options.dataDir, c.dataDir) << line;
    EXPECT_EQ(r.options.seed, c.seed) << line;
    EXPECT_EQ(r.options.lang, c.lang) << line;
    EXPECT_EQ(r.options.script, c.script) << line;
  }
}

TEST(CommandLine, BadArgumentsFailWithStatusTwo) {
  // Several rows sit just outside a limit. 18446744073709551616 is one more than 64 bits can hold,
  // February 30 is no calendar date, hour 24 is past the last hour, and a device time needs a
  // space in the middle and seconds at the end. Languages are matched by case, and --help and
  // --offline take no value.
  const std::vector<std::vector<std::string>> cases = {
      {"--fast"},
      {"console", "--verbose"},
      {"play"},
      {"console", "console"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "12x"},
      {"--seed", "18446744073709551616"},
      {"--seed="},
      {"--lang", "fr"},
      {"--lang", "KOR"},
      {"--data-dir"},
      {"--data-dir="},
      {"--help=yes"},
      // A script only means something to the console.
      {"--script", "s.txt"},
      {"--device-time"},
      {"--device-time", "2026-02-30 10:00:00"},
      {"--device-time", "2026-12-24 24:00:00"},
      {"--device-time", "2026-12-24T10:00:00"},
      {"--device-time", "2026-12-24 10:00"},
      {"--offline=yes"},
  };
  for (const auto& args : cases) {
    auto r = parse(args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_FALSE(r.ok) << line;
    EXPECT_EQ(r.exitStatus, 2) << line;
    // Every refusal must point the user to --help, whatever was wrong, so a new error message has
    // to keep that hint.
    EXPECT_NE(r.message.find("--help"), std::string::npos) << line << r.message;
  }
}

TEST(CommandLine, TimeUrlBothFacesAndNeverEmpty) {
  EXPECT_EQ(parse({"--time-url", "http://127.0.0.1:1/"}).options.timeUrl, "http://127.0.0.1:1/");
  EXPECT_EQ(parse({"console", "--time-url=https://a.test/"}).options.timeUrl, "https://a.test/");
  // An empty timeUrl means that the option was not given. That is why an explicit empty value is
  // refused below instead of being stored.
  EXPECT_EQ(parse({"console"}).options.timeUrl, "");
  for (std::vector<std::string> bad : {std::vector<std::string>{"--time-url"}, {"--time-url="}})
    EXPECT_EQ(parse(bad).exitStatus, 2);
  EXPECT_NE(helpText().find("--time-url"), std::string::npos);
}

TEST(CommandLine, DefaultDataDirFollowsXdg) {
  struct Case {
    Env env;
    std::string dataDir;  // empty: no default, the parse fails
  };
  // An absolute XDG_DATA_HOME wins, giving /data/zurbike. If it is unset, empty or relative, HOME
  // with .local/share is used. With neither variable there is no default and the parse fails.
  const Case cases[] = {
      {{{{"HOME", "/home/zur"}, {"XDG_DATA_HOME", "/data"}}}, "/data/zurbike"},
      {{{{"HOME", "/home/zur"}, {"XDG_DATA_HOME", ""}}}, "/home/zur/.local/share/zurbike"},
      // A relative XDG_DATA_HOME is not a valid setting and is ignored.
      {{{{"HOME", "/home/zur"}, {"XDG_DATA_HOME", "rel"}}}, "/home/zur/.local/share/zurbike"},
      {{{{"XDG_DATA_HOME", "/data"}}}, "/data/zurbike"},
      {{{}}, ""},
  };
  for (const auto& c : cases) {
    auto r = parse({"console"}, c.env);
    if (c.dataDir.empty()) {
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.exitStatus, 2);
      // --data-dir still works without a home.
      EXPECT_TRUE(parse({"console", "--data-dir", "/x"}, c.env).ok);
    } else {
      ASSERT_TRUE(r.ok) << r.message;
      EXPECT_EQ(r.options.dataDir, c.dataDir);
    }
  }
}

TEST(CommandLine, DeviceTimeAndOfflineAreReadForBothFaces) {
  auto fixed = parse({"console", "--device-time", "2026-12-24 23:59:59", "--offline"});
  ASSERT_TRUE(fixed.ok) << fixed.message;
  // Stops the test here if the optional is empty, since the next line reads through it.
  ASSERT_TRUE(fixed.options.deviceTime);
  // The given time is taken as UTC whatever the machine's time zone, so the expected second count
  // is the same everywhere.
  EXPECT_EQ(fixed.options.deviceTime->utcSeconds, 1798156799);  // 2026-12-24 23:59:59 UTC
  EXPECT_TRUE(fixed.options.offline);
  // February 29 is valid here because 2024 is a leap year. Midnight makes the result a whole
  // number of days: 19782 times 86400 is 1709164800.
  auto plain = parse({"--device-time=2024-02-29 00:00:00"});
  ASSERT_TRUE(plain.ok) << plain.message;
  EXPECT_EQ(plain.options.deviceTime->utcSeconds, 1709164800);
  EXPECT_FALSE(plain.options.offline);
  EXPECT_FALSE(parse({}).options.deviceTime);
}

TEST(CommandLine, HelpListsEveryOptionAndTheKeys) {
  std::string help = helpText();
  // These are plain substring searches, so the M key is looked up with its surrounding spaces; a
  // bare M could match inside another word. The spacing of the help table is therefore part of
  // what is checked.
  for (const char* word : {"--data-dir", "--seed", "--lang", "--script", "--device-time",
                           "--offline", "--help", "console", "Space, Enter", "Escape",
                           "F11, Alt+Enter", "  M  ", "controller A / B"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(CommandLine, DataDirIsCreatedAndAFileIsRefused) {
  const zb::testing::TempDir base;
  std::string error;
  // Neither a nor a/b exists yet, so the missing parent has to be created too.
  auto nested = base.file("a/b");
  EXPECT_TRUE(ensureDirectory(nested, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(ensureDirectory(nested, &error)) << "an existing dir is fine";
  auto file = base.file("file");
  { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_TRUE(f); std::fclose(f); }
  // A regular file already has this path, so no directory can be made there; the error must name
  // the path so the user can tell which one is blocked.
  EXPECT_FALSE(ensureDirectory(file, &error));
  EXPECT_NE(error.find(file), std::string::npos);
}

TEST(CommandLine, CommandsOnTheSaveTakeTheirArgument) {
  struct Case {
    std::vector<std::string> args;
    Face face;
    std::string argument;
  };
  // The argument is required for restore and import, optional for export, and not allowed for
  // backups. Options may stand before the command or after its argument. The parser passes the
  // argument on as written: "N" is accepted as a name to restore.
  const Case cases[] = {
      {{"backups"}, Face::Backups, ""},
      {{"restore", "20261224-100000-000001"}, Face::Restore, "20261224-100000-000001"},
      {{"--data-dir", "/tmp/d", "restore", "N"}, Face::Restore, "N"},
      {{"export"}, Face::Export, ""},
      {{"export", "game.code", "--seed", "1"}, Face::Export, "game.code"},
      {{"import", "-"}, Face::Import, "-"},
      {{"import", "game.code"}, Face::Import, "game.code"},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    ASSERT_TRUE(r.ok) << c.args[0] << ": " << r.message;
    EXPECT_EQ(r.options.face, c.face) << c.args[0];
    EXPECT_EQ(r.options.commandArgument, c.argument) << c.args[0];
  }
  // Covers a missing argument, an argument too many, one given to a face that takes none, and a
  // second command after a complete first one.
  const std::vector<std::vector<std::string>> bad = {
      {"restore"}, {"import"}, {"backups", "x"}, {"export", "a", "b"}, {"console", "-"},
      {"restore", "a", "console"},
  };
  for (const auto& args : bad) {
    auto r = parse(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_EQ(r.exitStatus, 2) << args[0];
  }
  // Beyond the status, the message has to say which argument is missing.
  EXPECT_NE(parse({"restore"}).message.find("restore needs NAME"), std::string::npos);
}

}  // namespace
}  // namespace zb
