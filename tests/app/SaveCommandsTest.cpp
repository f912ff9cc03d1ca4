// `zurbike backups`, `zurbike restore NAME`, `zurbike export` and `zurbike import` as a player
// runs them, on a data dir no game holds, and refused while one does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ZurbikeProcess.h"
#include "platform/DataDirLock.h"
#include "platform/DeviceClock.h"
#include "platform/PrefsStore.h"
#include "state/SaveBackups.h"

namespace {

namespace fs = std::filesystem;
using zb::testing::Outcome;

class SaveCommands : public zb::testing::ZurbikeProcess {
 protected:
  // A game played through the console to a given rubies count, then quit (which saves).
  void play(int rubies) {
    Outcome r = run("console " + data() + " --seed 1 --lang eng",
                    "set GameVar.GEM " + std::to_string(rubies) + "\nset GameVar.COIN 4321\n");
    ASSERT_EQ(r.status, 0) << r.err;
  }
  std::string rubies() {
    Outcome r = run("console " + data() + " --seed 1 --lang eng", "get GameVar.GEM\n");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }
  // A backup of the store as it is now, as the game takes them.
  std::string backUp(const char* localTime) {
    zb::PrefsStore store;
    EXPECT_TRUE(store.openFile(dataPath() + "/prefs.sqlite3")) << store.lastError();
    std::string error;
    auto name = zb::SaveBackups(dataPath()).take(
        store, zb::parseDeviceTime(localTime)->utcSeconds, &error);
    EXPECT_TRUE(name) << error;
    return name ? name->substr(0, name->size() - 8) : "";
  }
};

TEST_F(SaveCommands, BackupsAreListedAndOneIsRestoredWithTheCurrentStoreKeptAside) {
  EXPECT_NE(run("backups " + data()).out.find("no backups in"), std::string::npos);
  play(11);
  const std::string first = backUp("2026-12-24 10:00:00");
  play(22);
  backUp("2026-12-24 10:10:00");

  Outcome list = run("backups " + data());
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            "20261224-100000-000001  2026-12-24 10:00:00  gold 4321  speed level 1  stage 1\n"
            "20261224-101000-000002  2026-12-24 10:10:00  gold 4321  speed level 1  stage 1\n");

  Outcome restored = run("restore " + first + " " + data());
  EXPECT_EQ(restored.status, 0) << restored.err;
  EXPECT_NE(restored.out.find("kept as prefs.sqlite3.replaced-1"), std::string::npos) << restored.out;
  EXPECT_EQ(rubies(), "11\n");
  EXPECT_TRUE(fs::exists(dataPath() + "/prefs.sqlite3.replaced-1"));

  Outcome none = run("restore 20261224-235959-000009 " + data());
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no backup is named"), std::string::npos) << none.err;
  EXPECT_EQ(run("restore " + data()).status, 2) << "a name is needed";
}

TEST_F(SaveCommands, EveryCommandOnTheSaveIsRefusedWhileAGameRunsOnTheDataDir) {
  play(5);
  const std::string name = backUp("2026-12-24 10:00:00");
  zb::DataDirLock running;
  std::string error;
  ASSERT_TRUE(running.acquire(dataPath(), &error)) << error;
  for (const std::string& args : std::vector<std::string>{"backups", "restore " + name, "export", "import -"}) {
    Outcome r = run(args + " " + data());
    EXPECT_EQ(r.status, 3) << args;
    EXPECT_NE(r.err.find("already running"), std::string::npos) << args << ": " << r.err;
    EXPECT_EQ(r.out, "") << args;
  }
  EXPECT_FALSE(fs::exists(dataPath() + "/prefs.sqlite3.replaced-1"));
}

}  // namespace
