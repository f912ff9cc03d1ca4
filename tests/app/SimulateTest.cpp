// `zurbike simulate` as a balance tuner runs it: the same table twice under one seed, numbers
// the console agrees with when it replays the player's lines, a plot that shows something, and
// a clear refusal of a bad command line.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/SimulateOptions.h"
#include "app/SimulationPlot.h"
#include "app/ZurbikeProcess.h"

namespace zb {
namespace {

using testing::Outcome;
using SimulateRun = testing::ZurbikeProcess;

// Under the sanitizers every frame costs many times more: the same checks on a shorter run.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kShortRun = "0.1667";  // ten game minutes
#else
// Kept as text because it goes onto the command line as it stands; the test turns it into a number
// only to work out how many rows to expect.
constexpr const char* kShortRun = "2";
#endif

// A line end at the close of the text adds no empty element, so the size is the number of lines
// written. Empty lines in the middle are kept.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Splits at every comma and knows no quoting, which suits a table of plain numbers. getline gives
// nothing after a final comma, so the empty last cell is added by hand: "1,2," gives three cells,
// and a row with an empty last column still counts as 14.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::stringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
  if (!row.empty() && row.back() == ',') out.emplace_back();
  return out;
}

// Runs the program twice as separate processes, so sameness cannot come from state kept in memory.
// The files are compared whole, byte for byte.
TEST_F(SimulateRun, AFixedSeedGivesTheSameTableTwice) {
  const std::string args = std::string("simulate --hours ") + kShortRun + " --seed 7 --csv ";
  Outcome first = run(args + "'" + (dir_ / "a.csv").string() + "'");
  ASSERT_EQ(first.status, 0) << first.err;
  Outcome second = run(args + "'" + (dir_ / "b.csv").string() + "'");
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string a = slurp(dir_ / "a.csv");
  EXPECT_EQ(a, slurp(dir_ / "b.csv"));

  const auto rows = lines(a);
  // Rounds because the short run is not an exact fraction: 0.1667 hours times 60 is 10.002, which
  // gives 10 minutes, while "2" gives 120.
  const long minutes = std::lround(std::stod(kShortRun) * 60);
  // One header and one row per game minute, so 2 hours make 121 lines. This is an ASSERT because
  // the checks below index into the rows.
  ASSERT_EQ(static_cast<long>(rows.size()), minutes + 1);
  EXPECT_EQ(rows[0],
            "minute,gold,rubies,exp_level,speed_level,hp_level,recovery_level,sprint_duration_level,"
            "sprint_chance_level,speed_total,checkpoint_stage,power_index,best_race_place,parts_owned");
  EXPECT_EQ(cells(rows[1])[0], "1");
  EXPECT_EQ(cells(rows.back())[0], std::to_string(minutes));
  for (std::size_t i = 1; i < rows.size(); ++i) ASSERT_EQ(cells(rows[i]).size(), 14u) << rows[i];
  // The player rides, earns and buys: the speed level has moved off its start.
  EXPECT_NE(cells(rows.back())[4], "1") << rows.back();

  // The summary goes to standard output and the progress to the error stream, so each is looked
  // for in its own place.
  EXPECT_NE(first.out.find("game hours: "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("wall seconds: "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("checkpoint stage first reached at game minute: 1@0"), std::string::npos)
      << first.out;
  EXPECT_NE(first.err.find("100% of"), std::string::npos) << first.err;
  // The player presses only what shows: none of its lines failed.
  EXPECT_EQ(first.out.find("failed"), std::string::npos) << first.out;
  EXPECT_EQ(first.err.find("error:"), std::string::npos) << first.err;
}

// Ties the table to the real game: the player's recorded lines are run through the console, and at
// every minute's mark the console is asked for the values the table claims for that minute.
TEST_F(SimulateRun, TheConsoleReplayingThePlayersLinesReadsTheSameRecord) {
  const auto csv = dir_ / "run.csv", trace = dir_ / "run.trace";
  Outcome sim = run("simulate --hours 0.1 --seed 3 --taps-per-second 9 --policy speed --csv '" +
                    csv.string() + "' --trace '" + trace.string() + "'");
  ASSERT_EQ(sim.status, 0) << sim.err;
  const auto traced = lines(slurp(trace));
  ASSERT_FALSE(traced.empty());
  // rfind with position 0 matches only at the very start, so the replay command must open the
  // trace.
  EXPECT_EQ(traced[0].rfind("# replay: zurbike console --seed 3 ", 0), 0u) << traced[0];

  // The trace, asked at each minute's mark for what the table wrote then.
  const char* fields[] = {"COIN", "GEM", "ZUR_EXP_LV", "ZUR_SPEED_LV", "ZUR_HP_LV", "ZUR_RESTORE_LV",
                          "ZUR_SPRINT_TIME_LV", "ZUR_SPRINT_RATE_LV", "zur_speed_big_total",
                          "checklimit_index", "power_index"};
  std::string script;
  int marks = 0;
  for (const std::string& line : traced) {
    // The trace's own line goes in first and the questions follow its mark, so they are answered
    // before the player's next line can change anything. The marks and the header stay in the
    // script, and the exact count of answers below shows that they print nothing.
    script += line + "\n";
    if (line.rfind("# minute ", 0) != 0) continue;
    ++marks;
    for (const char* f : fields) script += std::string("get GameVar.") + f + "\n";
    script += "get GameVar.bupum_index\n";
  }
  // 0.1 hours is six minutes, with one mark at the end of each.
  ASSERT_EQ(marks, 6);
  std::ofstream(dir_ / "replay.txt") << script;
  // The seed is the simulation's. Language, offline mode and the clock are spelled out so the
  // replay does not depend on the machine or the day it runs on.
  Outcome replay = run("console --seed 3 --lang kor --offline --device-time \"2026-01-05 09:00:00\" " + data() +
                       " --script '" + (dir_ / "replay.txt").string() + "'");
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;

  const auto answers = lines(replay.out);
  const auto rows = lines(slurp(csv));
  // Eleven fields and the parts index make 12 answers a minute, 72 in all. One extra or missing
  // line would shift every later comparison, so the count is settled first.
  ASSERT_EQ(answers.size(), 6u * 12);
  ASSERT_EQ(rows.size(), 7u);
  // Table columns 1..11 and 13 hold those fields, in that order.
  const int columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
  for (int m = 0; m < 6; ++m) {
    // Row 0 is the header, so minute m + 1 sits at that index. For m = 2 and k = 11, answer 35 is
    // compared with row 3, column 13.
    const auto row = cells(rows[m + 1]);
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(answers[m * 12 + k], row[columns[k]]) << "minute " << m + 1 << ", column " << columns[k];
  }
}

// A player whose every tap costs more HP than the gauge holds tires at each tap, earns nothing
// and buys nothing more: the table freezes. Both policies must keep winning stages and buying
// speed through the first game hour.
TEST_F(SimulateRun, NeitherPolicyStallsInTheFirstHour) {
  for (const char* policy : {"cheapest", "speed"}) {
    const auto csv = dir_ / (std::string(policy) + ".csv");
    Outcome sim = run(std::string("simulate --hours 1 --seed 2 --policy ") + policy + " --csv '" +
                      csv.string() + "'");
    ASSERT_EQ(sim.status, 0) << sim.err;
    const auto rows = lines(slurp(csv));
    // With the header at index 0, rows[40] is minute 40 and rows[60] the last minute.
    ASSERT_EQ(rows.size(), 61u);
    const auto at40 = cells(rows[40]), at60 = cells(rows[60]);
    EXPECT_GE(std::stoi(at60[10]), 9) << policy << ": the checkpoint stage at minute 60";
    // Looks at the last twenty minutes alone, because a player who bought a lot early and then
    // froze would still show a high level at the end. More than 20 levels must be gained in that
    // stretch.
    EXPECT_GT(std::stol(at60[4]), std::stol(at40[4]) + 20) << policy << ": speed levels bought in minutes 41-60";
  }
}

TEST_F(SimulateRun, ThePlotIsAPictureOfItsSize) {
  const auto png = dir_ / "run.png";
  Outcome sim = run("simulate --hours 0.1 --seed 1 --csv '" + (dir_ / "run.csv").string() + "' --plot '" +
                    png.string() + "'");
  ASSERT_EQ(sim.status, 0) << sim.err;
  // Reading the file back through the image library proves that it is a real picture and not
  // merely a file with the right name.
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The file may load in another pixel layout. Converting to 32 bits per pixel lets each pixel be
  // read as one integer and compared as a whole.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kPlotWidth);
  EXPECT_EQ(rgba->h, kPlotHeight);
  // Not blank: ink, curves of several colours, and the white page under them.
  std::map<Uint32, long> colours;
  const auto* px = static_cast<const Uint32*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) ++colours[px[y * (rgba->pitch / 4) + x]];
  const long total = static_cast<long>(rgba->w) * rgba->h;
  Uint32 white = 0;
  SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  // Mapped through the same format as the converted picture, so the integers match on machines of
  // either byte order.
  white = SDL_MapRGBA(format, 255, 255, 255, 255);
  const Uint32 orange = SDL_MapRGBA(format, 214, 120, 16, 255);  // the gold curve
  SDL_FreeFormat(format);
  SDL_FreeSurface(rgba);
  // The page must stay more than half white, yet at least about 2 percent must be something else:
  // a flood of ink fails the first check and an empty page the second.
  EXPECT_GT(colours[white], total / 2);
  EXPECT_LT(colours[white], total * 98 / 100);
  // Counts exact matches only, so blended pixels at the edges of a curve do not add to it. The
  // colour here must follow the one the plot uses for gold.
  EXPECT_GT(colours[orange], 200) << "the gold curve is drawn";
  EXPECT_GT(colours.size(), 50u);
}

TEST_F(SimulateRun, ABadCommandLineIsAClearErrorAndWritesNothing) {
  Outcome r = run("simulate --hours 2 --csv '" + (dir_ / "x.csv").string() + "' --policy greedy");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--policy is cheapest or speed, got: greedy"), std::string::npos) << r.err;
  // The options are judged before any output is opened, so a refused run leaves no empty table
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.csv"));
  Outcome help = run("simulate --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--taps-per-second"), std::string::npos);
}

TEST(SimulateCommandLine, ReadsTheOptionsAndRefusesBadOnes) {
  auto parse = [](std::vector<std::string> args) {
    // The second argument supplies a seed when the command line has none. A fixed 99 in its place
    // makes that case checkable.
    return parseSimulateCommandLine(args, [] { return std::uint64_t{99}; });
  };
  // Mixes both ways of giving a value, "--seed=5" and "--hours 10", and uses an upper-case ending,
  // which must count as a .png file too.
  const auto full = parse({"--hours", "10", "--seed=5", "--taps-per-second", "4.5", "--policy", "speed",
                           "--csv", "a.csv", "--plot", "a.PNG", "--trace", "t.txt"});
  ASSERT_TRUE(full.ok) << full.message;
  EXPECT_EQ(full.options.minutes, 600);
  EXPECT_EQ(full.options.seed, 5u);
  EXPECT_EQ(full.options.tapsPerSecond, 4.5);
  EXPECT_EQ(full.options.policy, BuyPolicy::Speed);
  EXPECT_EQ(full.options.plot, "a.PNG");
  EXPECT_EQ(full.options.trace, "t.txt");
  // The options come in another order here, and everything optional is left out to show the
  // defaults. Half an hour becomes 30 minutes.
  const auto plain = parse({"--csv", "a.csv", "--hours", "0.5"});
  ASSERT_TRUE(plain.ok) << plain.message;
  EXPECT_EQ(plain.options.minutes, 30);
  EXPECT_EQ(plain.options.seed, 99u) << "a fresh seed when none is given";
  EXPECT_EQ(plain.options.policy, BuyPolicy::Cheapest);
  EXPECT_TRUE(plain.options.plot.empty());

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Each line breaks one rule and leaves the rest valid, so the message can be tied to its cause.
  // 0.001 hours is 0.06 of a minute, too short for a single row; "nan" matters because it can be
  // read as a number, yet every ordering comparison with it is false.
  const std::vector<Case> bad = {
      {{"--csv", "a.csv"}, "--hours H is needed"},
      {{"--hours", "1"}, "--csv FILE is needed"},
      {{"--hours", "0", "--csv", "a"}, "--hours needs game hours"},
      {{"--hours", "0.001", "--csv", "a"}, "--hours needs game hours"},
      {{"--hours", "1001", "--csv", "a"}, "--hours needs game hours"},
      {{"--hours", "ten", "--csv", "a"}, "--hours needs game hours"},
      {{"--hours", "nan", "--csv", "a"}, "--hours needs game hours"},
      {{"--hours", "1", "--csv", "a", "--seed", "-1"}, "--seed needs a whole number"},
      {{"--hours", "1", "--csv", "a", "--taps-per-second", "61"}, "--taps-per-second needs"},
      {{"--hours", "1", "--csv", "a", "--policy", "fast"}, "--policy is cheapest or speed"},
      {{"--hours", "1", "--csv", "a", "--plot", "a.jpg"}, "--plot needs a .png file"},
      {{"--hours", "1", "--csv", ""}, "--csv needs a file"},
      {{"--hours", "1", "--csv", "a", "--fast"}, "unknown option: --fast"},
      {{"--hours", "1", "--csv", "a", "extra"}, "unexpected argument: extra"},
      {{"--hours"}, "--hours needs a value"},
  };
  for (const Case& c : bad) {
    const auto r = parse(c.args);
    EXPECT_FALSE(r.ok) << c.says;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    // Whatever the mistake, the message must also point to the help.
    EXPECT_NE(r.message.find("zurbike simulate --help"), std::string::npos) << r.message;
  }
}

// Zero has no logarithm, so it is given 0, the same as 1, which keeps the value usable on a plot's
// axis. For 3 followed by 300 zeros the result is 300 plus the logarithm of 3, 0.47712.
TEST(SimulationPlot, LogOfABigAmountFromItsDigits) {
  EXPECT_DOUBLE_EQ(log10Of(BigAmount(0)), 0);
  EXPECT_DOUBLE_EQ(log10Of(BigAmount(1)), 0);
  EXPECT_NEAR(log10Of(BigAmount(1000)), 3, 1e-12);
  EXPECT_NEAR(log10Of(BigAmount(2)), 0.30103, 1e-5);
  BigAmount huge;
  ASSERT_TRUE(BigAmount::tryParse("3" + std::string(300, '0'), huge));
  EXPECT_NEAR(log10Of(huge), 300.47712, 1e-4);
}

}  // namespace
}  // namespace zb
