// The desktop's native side (toast, dialog, share, the clock question) and the local
// leaderboard, on the Platform object as the game scene has it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/Clipboard.h"
#include "platform/NetworkStatus.h"
#include "support/TempDir.h"
#include "shell/AndroidManager.h"
#include "shell/LeaderboardPanel.h"
#include "shell/LocalLeaderboard.h"
#include "shell/StartUp.h"
#include "state/GameVar.h"

namespace {

// The platform prefab is built again for each test over a temporary directory. The bridge and
// board pointers point into the scene, so scene.clear() leaves them stale until Build() has run
// again.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These values live outside the scene and would carry over from one test to the next, so they
    // are all put back before Build() makes the components.
    GameVar = GameVarRecord{};
    GameVar.lan = "kor";
    zb::setStartUpEnvironment({dir.path(), "kor"});
    zb::setNetworkReachable(true);
    LocalLeaderboard::SignOutForTests();
    Build();
  }
  void TearDown() override {
    // The scene goes first, so its components are destroyed while the start-up environment still
    // names the temporary directory.
    scene.clear();
    zb::setStartUpEnvironment({});
    zb::setNetworkReachable(true);
    LocalLeaderboard::SignOutForTests();
  }
  void Build() {
    std::string error;
    zb::SceneObject* platform = scene.Instantiate("platform", nullptr, &error);
    ASSERT_NE(platform, nullptr) << error;
    bridge = platform->GetComponent<AndroidManager>();
    board = platform->GetComponentInChildren<LocalLeaderboard>(true);
    // A failed ASSERT leaves only Build(). After SetUp gtest then skips the test body, but a test
    // that calls Build() itself carries on with whatever the pointers hold.
    ASSERT_TRUE(bridge && board);
    board->player = "zur";
  }
  void Wait(double seconds) {
    // Adding 0.5 rounds to whole frames, so 1.0 / 60 gives one step even if the product falls just
    // below 1, and 0.4 s gives 24.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) scene.step(1.0f / 60);
  }
  static std::string TextOf(zb::SceneObject* o) {
    auto* l = o ? o->GetComponentInChildren<zb::Label>(true) : nullptr;
    return l ? l->text : "<none>";
  }
  static bool Shown(zb::SceneObject* o) { return o && o->activeInHierarchy(); }

  // Signs in (as the ranking button does) and waits for the answer.
  bool SignIn() {
    // Three states: -1 for no answer yet, 0 for refused, 1 for signed in. The callback holds a
    // reference to this local, so the answer has to come within the 0.6 s waited here.
    int answer = -1;
    board->SignIn([&](bool ok) { answer = ok; });
    Wait(0.4);
    EXPECT_EQ(answer, -1) << "answered before half a second";
    Wait(0.2);
    return answer == 1;
  }
  bool Report(long long score) {
    bool ok = false;
    // The result is read as soon as the call returns, so an answer counts only if ReportScore
    // gives it before returning.
    board->ReportScore(board->board_id, score, [&](bool r) { ok = r; });
    return ok;
  }

  zb::testing::TempDir dir;
  zb::Scene scene;
  AndroidManager* bridge = nullptr;
  LocalLeaderboard* board = nullptr;
};

TEST_F(PlatformTest, AToastStaysTwoSecondsAndANewOneReplacesIt) {
  bridge->showToast("one");
  EXPECT_TRUE(Shown(bridge->toast));
  EXPECT_EQ(TextOf(bridge->toast), "one");
  Wait(1.5);
  bridge->showToast("two");
  // Now 3.0 s after the first toast but 1.5 s after the second: the first one's two seconds must
  // not hide the new text. The next 0.6 s brings the second to 2.1 s.
  Wait(1.5);
  EXPECT_TRUE(Shown(bridge->toast));
  EXPECT_EQ(TextOf(bridge->toast), "two");
  Wait(0.6);
  EXPECT_FALSE(Shown(bridge->toast));
}

TEST_F(PlatformTest, BothDialogsShowTheTextWithOneOkThatClosesThem) {
  // Both operations are called by name and fill the same dialog object, so it has to be closed
  // before the second pass.
  for (const char* op : {"showDialog", "showDialogCustomOneButton"}) {
    ASSERT_TRUE(bridge->call(op, {"저장했습니다"})) << op;
    EXPECT_TRUE(Shown(bridge->dialog));
    EXPECT_EQ(TextOf(bridge->dialog), "저장했습니다");
    EXPECT_EQ(TextOf(bridge->dialog->Find("ok")), "확인");
    bridge->dialog_ok();
    EXPECT_FALSE(Shown(bridge->dialog));
  }
}

TEST_F(PlatformTest, SharingCopiesTheInvitationAndSaysSo) {
  bridge->OnShare();
  EXPECT_EQ(zb::lastCopiedText(), AndroidManager::ShareText());
  EXPECT_EQ(bridge->last_share, AndroidManager::ShareText());
  EXPECT_FALSE(bridge->last_share.empty());
  EXPECT_EQ(TextOf(bridge->toast), "클립보드에 복사했습니다");
}

TEST_F(PlatformTest, TheClockQuestionIsAnsweredOnTheNextFrame) {
  bridge->isNetWorkTimeAuto();
  EXPECT_FALSE(bridge->NetWorkAutoTime);
  Wait(1.0 / 60);
  EXPECT_TRUE(bridge->NetWorkAutoTime);
  bridge->isNetWorkTimeAuto_result("0");
  EXPECT_FALSE(bridge->NetWorkAutoTime);
  bridge->LabelLog("ready");
  EXPECT_EQ(bridge->androidLog, "Log : ready");
}

TEST_F(PlatformTest, SigningInFailsOfflineAndOnceInStaysIn) {
  zb::setNetworkReachable(false);
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(board->IsSignedIn());
  EXPECT_FALSE(Report(5));
  zb::setNetworkReachable(true);
  EXPECT_TRUE(SignIn());
  zb::setNetworkReachable(false);
  EXPECT_TRUE(board->IsSignedIn());
  // Reporting depends on being signed in, not on the network: the same score was refused above
  // before the sign-in and is accepted here while offline.
  EXPECT_TRUE(Report(5));
}

TEST_F(PlatformTest, TheBestScoreIsKeptOverALowerReportAndARestart) {
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Report(30));
  EXPECT_TRUE(Report(12));
  // Clearing and rebuilding stands in for a restart. Nobody signs in again before the next report,
  // so the sign-in has to outlive the scene, as the scores do through the file.
  scene.clear();
  Build();
  board->player = "mina";
  EXPECT_TRUE(Report(40));
  board->player = "zur";
  auto rows = board->Rows(board->board_id);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "mina");
  EXPECT_EQ(rows[1].name, "zur");
  EXPECT_EQ(rows[1].score, 30);
  EXPECT_EQ(rows[1].date.size(), 10u);

  board->ShowLeaderboards();
  LeaderboardPanel* panel = board->panel;
  ASSERT_TRUE(panel && Shown(panel->Panel));
  EXPECT_EQ(panel->title_txt->text, "파츠강화랭킹");
  EXPECT_EQ(panel->best_score->text, "나의 최고기록 : 30 (2위)");
  zb::SceneObject* second = panel->rows_txt->child("row_2");
  // A search from position 0 compared with 0 means "starts with"; what follows the score in the
  // row is left open.
  EXPECT_EQ(TextOf(second->child("txt")).rfind("2. zur   30   ", 0), 0u);
  EXPECT_TRUE(Shown(second->child("mine")));
  EXPECT_TRUE(Shown(second->child("medal")));
  EXPECT_FALSE(Shown(panel->rows_txt->child("row_3")));
  panel->x();
  EXPECT_FALSE(Shown(panel->Panel));
}

TEST_F(PlatformTest, ADamagedBoardFileIsMovedAsideAndTheBoardStartsEmpty) {
  // The old board is destroyed before its file is overwritten, so the rebuilt one meets the
  // damaged content afresh.
  scene.clear();
  { std::ofstream(dir.file("leaderboard.sqlite3")) << "not a database at all"; }
  Build();
  EXPECT_TRUE(board->Rows(board->board_id).empty());
  bool aside = false;
  // Only the start of the name is compared, so anything may follow ".damaged".
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    aside = aside || e.path().filename().string().rfind("leaderboard.sqlite3.damaged", 0) == 0;
  EXPECT_TRUE(aside);
}

}  // namespace
