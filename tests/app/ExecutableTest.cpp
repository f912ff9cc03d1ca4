// The zurbike executable as a user runs it: options, exit statuses, and the console over
// standard input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ZurbikeProcess.h"
#include "platform/PrefsStore.h"

namespace {

using zb::testing::Outcome;
using ExecutableTest = zb::testing::ZurbikeProcess;

// Help is a success and goes to standard output. A bad command line gives status 2, nothing on
// standard output and a pointer to --help on standard error, so a caller can tell it from status
// 1, which a failed console line gives.
TEST_F(ExecutableTest, HelpAndBadOptions) {
  Outcome help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
  EXPECT_NE(help.out.find("console"), std::string::npos);
  // In turn: an unknown option, a seed that is no number, a language that is not offered, and an
  // unknown mode.
  for (const char* args : {"--fly", "console --seed x", "console --lang fr", "walk"}) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << args << ": " << r.err;
  }
}

TEST_F(ExecutableTest, ConsoleAnswersOnStandardOutputAndFailsWithStatusOne) {
  Outcome ok = run("console --seed 1 --lang kor " + data(), "echo hi\nget GameVar.lan\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "hi\nkor\n");
  // The bad line sits between two good ones, so the output also shows that errors appear in order
  // among the answers.
  Outcome bad = run("console --seed 1 " + data(), "echo a\nnonsense\necho b\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "a\nerror: unknown command: nonsense\nb\n");
}

TEST_F(ExecutableTest, TheEndOfInputQuitsLikeTheApplicationAndSaves) {
  // The script has no command to save or quit; its end alone has to store GEM.
  Outcome first = run("console --seed 1 --lang kor " + data(), "set GameVar.GEM 64\nframes 3\n");
  ASSERT_EQ(first.status, 0) << first.err;
  // Started with eng, yet expected to answer kor: a saved language wins over the one on the
  // command line.
  Outcome second = run("console --seed 1 --lang eng " + data(), "get GameVar.GEM\nget GameVar.lan\n");
  EXPECT_EQ(second.out, "64\nkor\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "prefs.sqlite3"));
}

TEST_F(ExecutableTest, LeavingStampsTheDeviceTimePlusThePlayedTime) {
  struct Case {
    const char* deviceTime;
    const char* endTime;
  };
  // Each time lies one second before a turn, and wait 1 carries it over: to noon, to midnight and
  // the next day, to 1 in the morning, and to a full hour on a leap day. The stamp uses a 12-hour
  // clock, so midnight is 12:00:00 AM, and the hour has no leading zero although the month does.
  const Case cases[] = {
      {"2026-12-24 11:59:59", "12/24/2026 12:00:00 PM"},
      {"2026-12-24 23:59:59", "12/25/2026 12:00:00 AM"},
      {"2026-12-24 00:59:59", "12/24/2026 1:00:00 AM"},
      {"2024-02-29 13:04:59", "02/29/2024 1:05:00 PM"},
  };
  for (const Case& c : cases) {
    // Each case starts without a save, so the stamp read below can only come from its own run.
    std::filesystem::remove_all(dir_ / "data");
    Outcome r = run("console --seed 1 --lang kor --device-time '" + std::string(c.deviceTime) +
                        "' " + data(),
                    "wait 1\ncall GameManager.Exit\nframes 2\n");
    ASSERT_EQ(r.status, 0) << c.deviceTime << r.out << r.err;
    // The test opens the store itself once the process has ended, reading what really reached the
    // disk.
    zb::PrefsStore prefs;
    ASSERT_TRUE(prefs.openFile((dir_ / "data" / "prefs.sqlite3").string()));
    EXPECT_EQ(prefs.getString("end_time"), c.endTime) << c.deviceTime;
  }
}

TEST_F(ExecutableTest, WithoutLangTheDesktopLocaleIsTheDeviceLanguage) {
  struct Case {
    const char* env;
    const char* lan;
  };
  // A Japanese locale gives jap, one without a translation falls back to eng, and LC_MESSAGES
  // takes precedence over LANG.
  const Case cases[] = {{"LANG=ja_JP.UTF-8", "jap\n"},
                        {"LANG=fr_FR.UTF-8", "eng\n"},
                        {"LANG=en_US.UTF-8 LC_MESSAGES=ko_KR.UTF-8", "kor\n"}};
  for (const auto& c : cases) {
    // A language saved by the case before would win over the locale.
    std::filesystem::remove_all(dir_ / "data");
    // The variables are removed first because the tester's own environment may set them, and
    // LC_ALL would override both of the others.
    Outcome r = run("console " + data(), "get GameVar.lan\n",
                    std::string("env -u LC_ALL -u LC_MESSAGES ") + c.env);
    EXPECT_EQ(r.status, 0) << c.env << r.err;
    EXPECT_EQ(r.out, c.lan) << c.env;
  }
}

TEST_F(ExecutableTest, ScriptFileAndItsAbsence) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // process reads it.
  std::ofstream(dir_ / "s.txt") << "# comment\n\necho from the file\n";
  // Standard input also holds a line, and its absence from the output shows that a script replaces
  // it.
  Outcome r = run("console " + data() + " --script '" + (dir_ / "s.txt").string() + "'", "echo stdin\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "from the file\n");
  Outcome missing = run("console " + data() + " --script '" + (dir_ / "none.txt").string() + "'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
  // On Linux a directory can be opened for reading like a file, so it is tested apart from a
  // missing path.
  Outcome directory = run("console " + data() + " --script '" + dir_.string() + "'");
  EXPECT_EQ(directory.status, 2);
}

TEST_F(ExecutableTest, ADataDirThatCannotBeMadeIsRefused) {
  // A regular file stands where a parent directory would be needed, so creating the path fails
  // whatever the user's permissions are.
  std::ofstream(dir_ / "file") << "x";
  Outcome r = run("console --data-dir '" + (dir_ / "file" / "sub").string() + "'", "echo hi\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
}

// Lines a user may throw at the console: each answers nothing or one printable `error:` line,
// never a crash, and the console goes on to the next.
TEST_F(ExecutableTest, HostileConsoleLinesNeverCrashTheGame) {
  const std::string png = (dir_ / "shot.png").string();
  // An entry may hold two lines, the second drawing a frame with the extreme value just set. The
  // two entries with an explicit length contain a NUL byte, which a plain literal would be cut at:
  // 18 is the 16 characters up to the blank plus 2 bytes.
  const std::string lines[] = {
      "set Camera.zoom 10000\nscreenshot " + png,
      "set Camera.zoom -10000\nscreenshot " + png,
      "set Camera.zoom 3.4e38\nscreenshot " + png,
      "set Camera.zoom 0\nscreenshot " + png,
      "set Sprite.width 200000\nscreenshot " + png,
      "set Sprite.height 4294967296\nscreenshot " + png,
      "set Label.size 1e30\nscreenshot " + png,
      std::string("set GameVar.GEM \0\xff", 18),
      std::string("\xff\xfe\x00 nonsense", 12),
      "get GameVar.bupum_level[99999999999999999999]",
      "call GameVar.GetGoldText \"" + std::string(100000, '9'),
      "set GameVar.COIN -" + std::string(5000, '7'),
      "wait 1e309",
      "tap 99999999999999999999",
      "press UIManager.\x01",
  };
  std::string input;
  // The echo after each entry is the proof that the console got past it.
  for (const std::string& l : lines) input += l + "\necho alive\n";
  Outcome r = run("console --seed 1 --lang kor " + data(), input);
  // Other statuses are accepted, since lines that fail make the run end with an error status.
  ASSERT_NE(r.status, -1) << "the console died: " << r.err;
  std::istringstream out(r.out);
  std::string line;
  int alive = 0;
  while (std::getline(out, line)) {
    if (line == "alive") {
      ++alive;
      continue;
    }
    EXPECT_EQ(line.rfind("error: ", 0), 0u) << line.substr(0, 200);
    // The byte is taken as unsigned because a signed char would make the bytes of UTF-8 text
    // negative and fail the 0x20 check.
    for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "raw byte in: " << line.substr(0, 200);
  }
  // One echo per entry, whether the entry has one line or two. A lower count means that a line
  // swallowed its successor or ended the run.
  EXPECT_EQ(alive, static_cast<int>(std::size(lines)));
}

}  // namespace
