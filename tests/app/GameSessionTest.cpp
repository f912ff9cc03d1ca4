/*
 * Drives GameSession directly, without the console: starting, stepping, notifying, restarting and
 * ending it. The saved record, the preferences and the random source are reached through globals
 * that outlive a session, so the fixture resets the record before each test and detaches the
 * preferences after it. Several tests clear or change that shared state between two starts to tell
 * what was loaded from what was merely left over.
 */
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ConsoleProbe.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "platform/DeviceClock.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/TempDir.h"

namespace zb {
namespace {

const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  // Runs before dir_ is destroyed, so the global preferences no longer use a file in the directory
  // when it is removed.
  void TearDown() override { Preferences().openMemory(); }
  std::unique_ptr<GameSession> start(const std::string& assets = kFixtures) {
    Options o;
    o.face = Face::Console;
    o.dataDir = dir_.path();
    o.seed = 42;
    o.lang = "jap";
    auto s = std::make_unique<GameSession>(o);
    // The asset directory has to be set before the start, which loads the scene from it.
    s->scene().setAssetDir(assets);
    s->startConsole();
    return s;
  }
  ConsoleProbe* probe(GameSession& s) {
    return dynamic_cast<ConsoleProbe*>(findFirstComponent(s.scene(), "ConsoleProbe"));
  }
  zb::testing::TempDir dir_;
};

// The device language can only be taken when no language is saved, which holds because each test
// gets a new directory.
TEST_F(GameSessionTest, ConsoleStartLoadsTheSaveThenTheGameScene) {
  auto s = start();
  ASSERT_EQ(s->lastError(), "");
  EXPECT_EQ(s->scene().sceneName(), "game");
  ASSERT_NE(probe(*s), nullptr);
  // A first start takes the language of the device.
  EXPECT_EQ(GameVar.lan, "jap");
  EXPECT_EQ(s->deviceLanguage(), "jap");
}

TEST_F(GameSessionTest, NotificationsReachTheComponents) {
  auto s = start();
  ConsoleProbe* p = probe(*s);
  ASSERT_NE(p, nullptr);
  s->step(1.0f / 60);
  s->notifyPause(true);
  EXPECT_EQ(p->pauses, 1);
  EXPECT_TRUE(p->paused);
  s->notifyPause(false);
  EXPECT_FALSE(p->paused);
  s->notifyFocus(false);
  EXPECT_EQ(p->focuses, 1);
  EXPECT_FALSE(p->focused);
  // Quitting saves (through the probe, as the game's manager does): the next start has it.
  GameVar.GEM = 31;
  s->notifyQuit();
  EXPECT_FALSE(s->quitRequested()) << "a quit notification is not a quit request";
  // The session is destroyed and the record cleared, so the 31 found afterwards can only come from
  // the saved file.
  s.reset();
  GameVar = GameVarRecord{};
  auto again = start();
  EXPECT_EQ(GameVar.GEM, 31);
}

TEST_F(GameSessionTest, RestartReplaysTheSameRandomSource) {
  auto s = start();
  std::vector<int> first;
  // Draws from the global source, which the start seeded with 42. The restart has to seed it
  // again, or the second five numbers would continue the sequence instead of repeating it.
  for (int i = 0; i < 5; ++i) first.push_back(rng().range(0, 1000000));
  s->restart();
  std::vector<int> second;
  for (int i = 0; i < 5; ++i) second.push_back(rng().range(0, 1000000));
  EXPECT_EQ(first, second);
}

TEST_F(GameSessionTest, RestartStartsGameTimeOverButNotTheDeviceClock) {
  auto s = start();
  // A time scale left at 0 would freeze the new game if the restart carried it over.
  s->scene().time().timeScale = 0;  // paused when it quit
  for (int i = 0; i < 120; ++i) s->step(1.0f / 60);
  double clock = s->scene().clock().secondsSinceEpoch();
  s->restart();
  EXPECT_EQ(s->scene().time().timeScale, 1);
  EXPECT_EQ(s->scene().time().frameCount, 0);
  // The 120 steps move the clock before it is read, and the restart must neither rewind nor
  // advance it.
  EXPECT_DOUBLE_EQ(s->scene().clock().secondsSinceEpoch(), clock);
}

TEST_F(GameSessionTest, LogoStartLeavesTheLoadToTheLogoScene) {
  Options o;
  o.dataDir = dir_.path();
  o.lang = "eng";
  GameSession s(o);
  s.scene().setAssetDir(kFixtures);
  // A marker: a load would replace it, and would also fill in lan, which is expected to stay
  // empty.
  GameVar.GEM = 5;
  s.startLogo();
  EXPECT_EQ(s.lastError(), "");
  EXPECT_EQ(s.scene().sceneName(), "logo");
  EXPECT_EQ(GameVar.GEM, 5) << "nothing was loaded over the record";
  EXPECT_EQ(GameVar.lan, "");
}

TEST_F(GameSessionTest, TheDeviceClockAndNetworkComeFromTheOptions) {
  Options o;
  o.dataDir = dir_.path();
  o.deviceTime = parseDeviceTime("2026-12-24 10:30:00");
  o.offline = true;
  {
    GameSession fixed(o);
    // The given time counted as seconds since 1970 with no zone applied: 1798070400 for the start
    // of 2026-12-24 plus 37800 for 10:30.
    EXPECT_EQ(fixed.scene().clock().localSeconds(), 1798108200);
    EXPECT_FALSE(networkReachable());
  }
  o.deviceTime.reset();
  o.offline = false;
  GameSession machine(o);
  const DeviceTime now = machineDeviceTime();
  // The machine's time is read after the session was made, so a few seconds of difference are
  // allowed.
  EXPECT_NEAR(machine.scene().clock().secondsSinceEpoch(), now.utcSeconds, 5);
  EXPECT_EQ(machine.scene().clock().utcOffsetSeconds(), now.utcOffsetSeconds);
  // Reachability is a global that the earlier offline session set to false; a new session has to
  // set it again.
  EXPECT_TRUE(networkReachable());
}

TEST_F(GameSessionTest, AMissingSceneIsReported) {
  const std::filesystem::path empty = dir_.file("no_assets");
  // The scenes folder exists but is empty, so it is the scene file that is missing and not the
  // folder.
  std::filesystem::create_directories(empty / "scenes");
  auto s = start(empty.string());
  EXPECT_NE(s->lastError().find("game"), std::string::npos) << s->lastError();
  // The start-up load still ran.
  EXPECT_EQ(GameVar.lan, "jap");
}

}  // namespace
}  // namespace zb
