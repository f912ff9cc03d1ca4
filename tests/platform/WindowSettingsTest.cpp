// The desktop's window settings file: what is written reads back, and a damaged file costs at
// most the damaged settings, never the start.
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TempDir.h"

namespace zb {
namespace {

using testing::TempDir;
using testing::writeFile;

// Sends window settings through real files in a temporary directory, feeds the reader damaged
// texts, and checks the write error and the choice of default path. Results are compared as whole
// WindowSettings values, so a setting that slips in from a rejected line fails its case. The path
// test passes its own lookup function, which keeps the machine's real environment out of it.
TEST(WindowSettings, WhatIsWrittenReadsBack) {
  TempDir dir;
  const std::string path = dir.file("config/zurbike/window.conf");  // folders made as needed
  WindowSettings s;
  s.hasPosition = true;
  s.x = -40;  // a screen left of the main one
  s.y = 25;
  s.hasSize = true;
  s.width = 540;
  s.height = 960;
  s.fullscreen = true;
  s.muted = true;
  std::string error;
  ASSERT_TRUE(s.write(path, &error)) << error;
  EXPECT_EQ(WindowSettings::read(path), s);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(WindowSettings, AMissingOrDamagedFileGivesDefaultsForWhatItLacks) {
  struct Case {
    const char* what;
    std::string text;
    WindowSettings expected;
  };
  // No position here: in the half position case x=10 has no y and is dropped, while 400 by 700
  // survives.
  WindowSettings sized;
  sized.hasSize = true;
  sized.width = 400;
  sized.height = 700;
  // A bad width or height discards the pair, valid half included, yet the muted line after it
  // still counts.
  WindowSettings mutedOnly;
  mutedOnly.muted = true;
  // The noise passes its length, 6, because its leading NUL would otherwise end the string at
  // once.
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"binary noise", std::string("\x00\xff\x13=\n\xfe", 6), {}},
      {"half a position", "x=10\nwidth=400\nheight=700\n", sized},
      {"a size below the window's smallest", "width=100\nheight=700\nmuted=true\n", mutedOnly},
      {"a size beyond any screen", "width=400\nheight=99999999999\nmuted=true\n", mutedOnly},
      {"numbers with trailing junk", "x=1y\ny=2\nwidth=400\nheight=700\n", sized},
      {"a flag that is no bool", "fullscreen=yes\nmuted=true\n", mutedOnly},
      {"a file cut mid-line", "width=400\nheight=700\nfullscr", sized},
      {"unknown keys and comments", "# hello\ncolour=red\nwidth=400\nheight=700\n", sized},
  };
  TempDir dir;
  for (const Case& c : cases) {
    writeFile(dir.file("window.conf"), c.text);
    EXPECT_EQ(WindowSettings::read(dir.file("window.conf")), c.expected) << c.what;
  }
  EXPECT_EQ(WindowSettings::read(dir.file("none.conf")), WindowSettings{}) << "missing";
}

TEST(WindowSettings, AFolderThatCannotBeMadeIsAClearError) {
  TempDir dir;
  // A regular file stands where the folder would have to go, so making it fails whatever the
  // permissions.
  writeFile(dir.file("blocker"), "not a folder");
  WindowSettings s;
  std::string error;
  EXPECT_FALSE(s.write(dir.file("blocker/window.conf"), &error));
  EXPECT_NE(error.find("blocker/window.conf"), std::string::npos) << error;
}

TEST(WindowSettings, LivesInTheConfigHomeNeverBesideTheSave) {
  std::map<std::string, const char*> env;
  // Captures env by reference, so each assignment below changes what the next defaultPath call
  // sees.
  auto lookup = [&](const char* n) { return env.count(n) ? env[n] : nullptr; };
  EXPECT_EQ(WindowSettings::defaultPath(lookup), std::nullopt);
  env["HOME"] = "/home/zur";
  EXPECT_EQ(WindowSettings::defaultPath(lookup), "/home/zur/.config/zurbike/window.conf");
  env["XDG_CONFIG_HOME"] = "relative/ignored";
  EXPECT_EQ(WindowSettings::defaultPath(lookup), "/home/zur/.config/zurbike/window.conf");
  env["XDG_CONFIG_HOME"] = "/cfg";
  env["XDG_DATA_HOME"] = "/data";
  EXPECT_EQ(WindowSettings::defaultPath(lookup), "/cfg/zurbike/window.conf");
}

}  // namespace
}  // namespace zb
