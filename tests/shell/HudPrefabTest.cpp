// The HUD prefab as laid out: its bindings, what covers what, the exit popup and the ranking
// button, driven through real presses where a press is what the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/RichText.h"
#include "engine/Sprite.h"
#include "platform/ExternalLink.h"
#include "platform/Leaderboard.h"
#include "run/Deokki.h"
#include "run/TouchManager.h"
#include "shell/CaptionPlate.h"
#include "shell/CtrExit.h"

namespace {

using hubtest::HubTest;
using Strings = std::vector<std::string>;

// Adds access to the scene's buttons and presses through the input system, so a button that is
// hidden or covered fails a test as it would fail the player.
class HudPrefabTest : public HubTest {
 protected:
  std::vector<zb::Button*> Buttons() { return scene.FindObjectsOfType<zb::Button>(true); }

  // A real press: pointer down in one frame, up in the next, at the button's centre. False when
  // no visible, uncovered button is bound to that operation.
  bool Press(const char* targetClass, const char* op) {
    // No button found means no press is sent, so a false result leaves the scene as it was. Tests
    // use that to show that something is covered.
    zb::SceneObject* button = zbtest::ReachableButton(scene, targetClass, op);
    if (button) PressOn(*button);
    return button != nullptr;
  }
};

TEST_F(HudPrefabTest, EveryButtonIsTaggedAndBoundToAnOperationItsTargetHas) {
  Build();
  // Without this an empty scene would pass, as the loop below would check nothing.
  ASSERT_FALSE(Buttons().empty());
  // The ride's own pieces.
  zb::SceneObject* rideHud = hub->Canvas_obj->child("RideHUD");
  zb::SceneObject* gauges = hub->Canvas_obj->Find("madang_ui/HomeGauges");
  for (zb::Button* b : Buttons()) {
    if (rideHud && b->gameObject().isDescendantOf(*rideHud)) continue;
    if (gauges && b->gameObject().isDescendantOf(*gauges)) continue;
    const std::string where = b->gameObject().path();
    EXPECT_EQ(b->gameObject().tag, "UI") << where << ": a tap on it would also ride";
    ASSERT_NE(b->target, nullptr) << where;
    bool found = false;
    // The operation may sit on any component of the target. It counts only if its parameter count
    // fits the button: none when the argument is empty, one otherwise. A right name with the wrong
    // count is still a broken binding.
    for (const auto& c : b->target->components())
      if (const zb::OpInfo* op = zb::findOp(c->ops(), b->message))
        found = found || op->params.size() == (b->argument.empty() ? 0u : 1u);
    EXPECT_TRUE(found) << where << " -> " << b->target->path() << "." << b->message;
  }
}

TEST_F(HudPrefabTest, EveryHudButtonShowsAnIconAndACaption) {
  Build();
  int hudButtons = 0;
  zb::SceneObject* home = hub->Canvas_obj->child("madang_ui");
  ASSERT_NE(home, nullptr);
  for (zb::Button* b : Buttons()) {
    zb::SceneObject& o = b->gameObject();
    if (!o.isDescendantOf(*home) || o.isDescendantOf(*home->child("HomeGauges")) ||
        &o == hub->Present || o.name == "TekbaeVan")  // pictures to tap, not captioned buttons
      continue;
    ++hudButtons;
    zb::SceneObject* icon = o.child("icon");
    zb::SceneObject* txt = o.child("txt");
    ASSERT_NE(icon, nullptr) << o.name;
    ASSERT_NE(txt, nullptr) << o.name;
    EXPECT_FALSE(icon->GetComponent<zb::Sprite>()->sprite.empty()) << o.name;
    EXPECT_FALSE(txt->GetComponent<zb::Label>()->text.empty()) << o.name;
  }
  // The exact count catches a button that is lost or added without a caption, which the checks in
  // the loop alone would not notice.
  EXPECT_EQ(hudButtons, 16) << "one button per caption";
}

// English captions with a line break ("My\nInfo") spilled out of their one-line plates, under
// the next button. Plates grow upward to hold every line, and shrink back for one.
TEST_F(HudPrefabTest, CaptionPlatesHoldEveryLineAndKeepTheirLowerEdge) {
  for (const char* lan : {"eng", "jap", "kor"}) {
    SCOPED_TRACE(lan);
    // gtest has already run SetUp() once; calling it and TearDown() again here gives each language
    // a fresh game. Both therefore have to stand being run repeatedly.
    SetUp();
    GameVar.lan = "eng";  // built in English, then switched: the plates follow the texts
    Build();
    GameVar.lan = lan;
    // Only the texts are set anew; the frame after it gives the plates time to measure them.
    hub->SetTranslate_UI();
    Frames(1);
    std::vector<CaptionPlate*> plates;
    // Only plates whose parent is a button are checked, since those share the lower edge tested
    // below.
    for (CaptionPlate* p : scene.FindObjectsOfType<CaptionPlate>(true))
      if (p->gameObject().parent()->GetComponent<zb::Button>()) plates.push_back(p);
    const zb::SceneObject* home = hub->Canvas_obj->child("madang_ui");
    ASSERT_EQ(std::count_if(plates.begin(), plates.end(),
                            [&](CaptionPlate* p) { return p->gameObject().isDescendantOf(*home); }),
              16)
        << "one per home HUD button";
    bool sawTwoLines = false;
    for (CaptionPlate* p : plates) {
      const zb::SceneObject& o = p->gameObject();
      ASSERT_NE(p->label, nullptr) << o.path();
      const auto* sprite = o.GetComponent<zb::Sprite>();
      const auto lines = zb::parseRichText(p->label->text, p->label->size, p->label->color);
      float textHeight = 0;
      for (const zb::TextLine& line : lines) {
        // A line is as high as its largest run, but at least the label's own size, times the line
        // spacing. With size 20, a run of size 30 and spacing 1.2 the line counts 36.
        float size = p->label->size;
        for (const zb::TextRun& run : line.runs) size = std::max(size, run.size);
        textHeight += size * p->lineSpacing;
      }
      sawTwoLines = sawTwoLines || lines.size() > 1;
      const float y = o.transform().localPosition.y;
      EXPECT_GE(sprite->height, textHeight) << o.path() << ": " << p->label->text;
      // The position is the plate's centre, so growing upward means moving up by half the growth.
      // A plate 40 high sits at y = -80 and one 80 high at y = -60; the lower edge is -100 for
      // both.
      EXPECT_FLOAT_EQ(y - sprite->height / 2, -100) << o.path() << ": the lower edge moved";
      EXPECT_FLOAT_EQ(p->label->transform().localPosition.y, y) << o.path() << ": text off its plate";
    }
    // English must have at least one caption of two lines, or the growing would never be tested.
    // The other two languages must have none, which covers plates that shrink back after being
    // built in English.
    EXPECT_EQ(sawTwoLines, std::string(lan) == "eng");
    TearDown();
  }
}

TEST_F(HudPrefabTest, TheChallengeAndAdsPopupsAreTitledInTheLanguage) {
  GameVar.lan = "eng";
  Build();
  // Pointers to the hub's fields, so one loop can go through popups held in different members.
  const std::pair<zb::SceneObject* UIManager::*, const char*> panels[] = {
      {&UIManager::SpeedFightPop, "CheckPoint"},
      {&UIManager::PowerRacePop, "Power Challenge"},
      {&UIManager::AdsPop, "Ads"},
  };
  for (const auto& [field, title] : panels) {
    zb::SceneObject* panel = hub->*field;
    ASSERT_NE(panel, nullptr) << title;
    // The panel is switched on directly, without its opener, because only the title is of interest
    // here.
    panel->SetActive(true);
    EXPECT_EQ(TextOf(panel->child("title_txt")), title);
    panel->SetActive(false);
  }
}

// A popup drawn with a ribbon of its own would set its title at its own size and height.
TEST_F(HudPrefabTest, EveryPopupTitleIsTheOneRibbonPieceAtOneSizeAndPlace) {
  Build();
  struct Title {
    std::string where;
    float size, boxWidth, boxHeight, ribbonY;
  };
  std::vector<Title> titles;
  for (zb::Sprite* ribbon : scene.FindObjectsOfType<zb::Sprite>(true)) {
    // The ribbon picture marks a popup title; the label is expected on the ribbon's parent.
    if (ribbon->sprite != "popup_title") continue;
    zb::SceneObject& o = ribbon->gameObject();
    zb::Label* text = o.parent() ? o.parent()->GetComponent<zb::Label>() : nullptr;
    ASSERT_NE(text, nullptr) << o.path() << ": a ribbon with no title on it";
    titles.push_back({o.path(), text->size, text->boxWidth, text->boxHeight, o.transform().localPosition.y});
  }
  // Also guards the use of titles[0] below, the title with which the others are compared. With too
  // few ribbons found the comparison would prove little.
  ASSERT_GE(titles.size(), 10u);
  for (const Title& t : titles) {
    EXPECT_EQ(t.size, titles[0].size) << t.where;
    EXPECT_GT(t.boxWidth, 0) << t.where << ": a long title would run off its ribbon";
    EXPECT_EQ(t.boxWidth, titles[0].boxWidth) << t.where;
    EXPECT_EQ(t.boxHeight, titles[0].boxHeight) << t.where;
    // The ribbon's place is measured relative to its title label, so popups may lie at different
    // heights themselves.
    EXPECT_EQ(t.ribbonY, titles[0].ribbonY) << t.where;
  }
}

TEST_F(HudPrefabTest, PressingAButtonOpensItsPopupAboveTheBackdropAndItsCloseButtonShutsIt) {
  GameVar.ZUR_SPEED_LV = 200;
  GameVar.TUTO = true;
  Build();
  // The popups are run through in one scene without a rebuild, so a popup that failed to close
  // would also block the opener of the next one.
  for (const hubtest::HudPopup& c : hubtest::kHudPopups) {
    SCOPED_TRACE(c.open);
    ASSERT_TRUE(Press("UIManager", c.open));
    // Popup and backdrop have to appear together and go together: a backdrop left behind would
    // keep the whole HUD covered.
    EXPECT_TRUE(Shown(hub->*c.popup));
    EXPECT_TRUE(Shown(hub->Back));
    // The backdrop covers the HUD: no other opener can be pressed now.
    EXPECT_FALSE(Press("UIManager", "info"));
    ASSERT_TRUE(Press("UIManager", c.close));
    EXPECT_FALSE(Shown(hub->*c.popup));
    EXPECT_FALSE(Shown(hub->Back));
  }
}

TEST_F(HudPrefabTest, AMessageDoesNotCoverTheButtons) {
  Build();
  // The message stays up while the buttons are tested, so a text box that caught taps would show
  // as the front-most object over one of them.
  hub->ShowMessage(1, "골드 +10");
  for (const char* op : {"info", "upgrade", "tekbepop", "itempop", "gachapop", "fr", "adspop",
                         "chulcheck", "missionpop", "env", "speedpop", "powerpop", "racepop",
                         "pvppop"}) {
    for (zb::Button* b : scene.findButtons("UIManager", op))
      EXPECT_TRUE(scene.isFrontMostAtCentre(b->gameObject())) << op;
  }
}

TEST_F(HudPrefabTest, TheAutoButtonsIconSpinsOnlyWhileAutoRunIsOn) {
  Build();
  zb::SceneObject* icon = hub->Canvas_obj->Find("madang_ui/RightButtons/auto_btn/icon");
  ASSERT_NE(icon, nullptr);
  // The icon's parent, the button itself, is switched on by hand so that the icon is live during
  // the frames that follow.
  icon->parent()->SetActive(true);
  Frames(10);
  EXPECT_FLOAT_EQ(icon->transform().localRotation, 0);
  GameVar.AUTO = true;
  Frames(10);
  // The angle is kept to show that switching off stops the icon where it is and does not turn it
  // back to 0.
  const float turned = icon->transform().localRotation;
  EXPECT_NE(turned, 0);
  GameVar.AUTO = false;
  Frames(10);
  EXPECT_FLOAT_EQ(icon->transform().localRotation, turned) << "rests where it stopped";
}

TEST_F(HudPrefabTest, TheAutoButtonStartsAndStopsAutoRunWithItsSounds) {
  Build();
  hub->Canvas_obj->Find("madang_ui/RightButtons/auto_btn")->SetActive(true);
  auto* touch = scene.FindObjectOfType<TouchManager>(true);
  ASSERT_NE(touch, nullptr);
  // The button is bound to the RotateIcon component and not to the hub; the same operation
  // switches auto run on and off.
  ASSERT_TRUE(Press("RotateIcon", "auto_start"));
  EXPECT_TRUE(GameVar.AUTO);
  EXPECT_TRUE(touch->IsInvoking("HardTouch"));
  // Sounds() hands over what was played since it was last called, so each check sees just the
  // sound of the press before it.
  EXPECT_EQ(Sounds(), Strings{"auto"});
  ASSERT_TRUE(Press("RotateIcon", "auto_start"));
  EXPECT_FALSE(GameVar.AUTO);
  // Clearing the flag is not enough: the repeating HardTouch call on the touch manager has to be
  // gone too, or the ride would go on tapping itself.
  EXPECT_FALSE(touch->IsInvoking("HardTouch"));
  EXPECT_EQ(Sounds(), Strings{"button"});
  ASSERT_TRUE(Press("RotateIcon", "auto_start"));
  EXPECT_TRUE(GameVar.AUTO) << "and on again";
}

TEST_F(HudPrefabTest, TheTalkHidesEveryHudButton) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  for (const char* op : {"info", "upgrade", "speedpop", "pvppop", "env"})
    EXPECT_TRUE(scene.findButtons("UIManager", op).empty()) << op;
  // Nothing of the talk box catches a tap: taps reach the ride, which advances the talk.
  for (zb::Button* b : Buttons())
    EXPECT_FALSE(b->gameObject().isDescendantOf(*hub->TalkBox)) << b->gameObject().path();
}

// --- the exit popup

TEST_F(HudPrefabTest, TheBackKeyOpensTheExitPopupWithItsCaptions) {
  // Set before Build() so that the popup's captions come up in English and can be told from their
  // Korean keys.
  GameVar.lan = "eng";
  Build();
  auto* exitPop = scene.FindObjectOfType<CtrExit>(true);
  ASSERT_NE(exitPop, nullptr);
  EXPECT_FALSE(Shown(&exitPop->gameObject()));
  // The key is down for one frame and up in the next, like a real press.
  scene.input().setBackKey(true);
  Frames(1);
  scene.input().setBackKey(false);
  Frames(1);
  ASSERT_TRUE(Shown(&exitPop->gameObject()));
  EXPECT_TRUE(Shown(exitPop->Back));
  EXPECT_EQ(exitPop->title_txt->text, GameVar.Translate("그만 달리시겠습니까?"));
  EXPECT_EQ(exitPop->btn_txt_1->text, GameVar.Translate("그만달림"));
  EXPECT_EQ(exitPop->btn_txt_2->text, GameVar.Translate("더달림"));
  // Guards the checks above: if Translate() merely gave back its Korean key, both sides would be
  // equal and they would still pass.
  EXPECT_NE(exitPop->btn_txt_2->text, "더달림");

  // It lies over the HUD and any open popup.
  EXPECT_FALSE(Press("UIManager", "info"));
  // Called for its side effect: it throws away the sounds of opening the popup, so that the next
  // check sees the close button's alone.
  Sounds();
  ASSERT_TRUE(Press("CtrExit", "no"));
  EXPECT_EQ(Sounds(), Strings{"button"});
  EXPECT_FALSE(Shown(&exitPop->gameObject()));
  EXPECT_FALSE(Shown(exitPop->Back));
  // The opener that was refused while the popup lay on top works again, so nothing invisible was
  // left over the HUD.
  EXPECT_TRUE(Press("UIManager", "info"));
}

TEST_F(HudPrefabTest, TheExitLinksOpenTheirPages) {
  Build();
  auto* exitPop = scene.FindObjectOfType<CtrExit>(true);
  // Five different addresses, so that a button wired to the wrong entry of the list would be
  // noticed.
  exitPop->links = {"https://a.example/1", "https://a.example/2", "https://a.example/3",
                    "https://a.example/4", "https://a.example/5"};
  exitPop->gameObject().SetActive(true);
  const char* ops[] = {"link01", "link02", "link03", "link04", "link05"};
  for (int i = 0; i < 5; ++i) {
    Sounds();
    ASSERT_TRUE(Press("CtrExit", ops[i])) << ops[i];
    EXPECT_EQ(Sounds(), Strings{"taza"});
    // The opened address is read back from the platform layer.
    EXPECT_EQ(zb::lastExternalLink(), exitPop->links[i]);
  }
}

TEST_F(HudPrefabTest, AnExitLinkHasAButtonExactlyWhenItIsSetAndReachesTheOpener) {
  Build();
  auto* exitPop = scene.FindObjectOfType<CtrExit>(true);
  // Entries 1 and 3 are filled and the rest are empty, so the gap in the middle shows that each
  // button follows its own entry and not just the number of links.
  exitPop->links = {"https://a.example/more", "", "https://a.example/3", "", ""};
  std::vector<std::string> opened;
  // The opener refers to a local vector, so it must be taken out again before the test returns.
  // The checks in between are EXPECTs, which do not leave the function early; an ASSERT here could
  // leave a dangling reference behind.
  zb::setExternalLinkOpener([&](const std::string& url) { opened.push_back(url); });
  exitPop->gameObject().SetActive(true);
  const bool shown[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Shown(exitPop->gameObject().child("link0" + std::to_string(i + 1))), shown[i]) << i;
  EXPECT_TRUE(Press("CtrExit", "link01"));
  EXPECT_FALSE(Press("CtrExit", "link02"));
  zb::setExternalLinkOpener(nullptr);
  EXPECT_EQ(opened, Strings{"https://a.example/more"});
}

TEST_F(HudPrefabTest, TheQuitButtonRunsTheExitRoutine) {
  Build();
  scene.FindObjectOfType<CtrExit>(true)->gameObject().SetActive(true);
  ASSERT_TRUE(Press("GameManager", "Exit"));
  // The quit request is looked for after a wait, not in the frame of the press, because the exit
  // is a routine that runs over time.
  Wait(3);
  EXPECT_TRUE(scene.quitRequested());
}

// --- the ranking button

class FakeLeaderboard final : public zb::Leaderboard {
 public:
  bool signedIn = false;
  // Keeps the caller's callback instead of answering, so a test chooses when the sign-in ends, and
  // even whether the scene still exists by then.
  std::function<void(bool)> pendingSignIn;
  std::vector<long long> reported;
  bool reportSucceeds = true;
  int shown = 0;
  bool IsSignedIn() const override { return signedIn; }
  void SignIn(std::function<void(bool)> done) override { pendingSignIn = std::move(done); }
  void ReportScore(const std::string&, long long score, std::function<void(bool)> done) override {
    reported.push_back(score);
    // Reports are answered at once, unlike sign-ins. The callback may be empty, and calling an
    // empty std::function would throw.
    if (done) done(reportSucceeds);
  }
  void ShowLeaderboards() override { ++shown; }
};

// One run of the ranking button: how the service answers, and the message, sounds, number of
// reports and number of times the board is shown that must follow.
struct RankCase {
  const char* name;
  bool signInSucceeds;
  bool reportSucceeds;
  const char* finalMessage;
  Strings finalSounds;
  int reports;
  int shown;
};

// The steps depend on each other: a failed sign-in gives "Login Fail" with a sound and no report,
// a good one reports the score, and the board opens only after a report that succeeded. When the
// report fails the message stays at "Log in..".
TEST_F(HudPrefabTest, TheRankingButtonSignsInThenReportsTheReinforcementCount) {
  const std::vector<RankCase> cases = {
      {"offline", false, true, "Login Fail", {"alam"}, 0, 0},
      {"signed in", true, true, "Log in..", {}, 1, 1},
      {"report fails", true, false, "Log in..", {}, 1, 0},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FakeLeaderboard board;
    board.reportSucceeds = c.reportSucceeds;
    zb::setLeaderboard(&board);
    // An arbitrary number that must come back unchanged as the reported score.
    GameVar.BUPUM_GANGWHA_NUM = 37;
    Build();
    ASSERT_TRUE(Press("UIManager", "button_rank"));
    EXPECT_EQ(TextOf(hub->MessageObj), "Log in..");
    EXPECT_EQ(Sounds(), Strings{}) << "the ranking button and its first message are silent";
    ASSERT_TRUE(board.pendingSignIn);
    // Up to here the sign-in is still open and only the first message may show. The answer takes
    // effect inside this call, so no frame is needed before the checks.
    board.pendingSignIn(c.signInSucceeds);
    EXPECT_EQ(TextOf(hub->MessageObj), c.finalMessage);
    EXPECT_EQ(Sounds(), c.finalSounds);
    EXPECT_EQ(board.reported.size(), static_cast<std::size_t>(c.reports));
    if (c.reports) {
      EXPECT_EQ(board.reported[0], 37);
    }
    EXPECT_EQ(board.shown, c.shown);
    // The board is local to this round, so the service must let go of it before it is destroyed.
    zb::setLeaderboard(nullptr);
    TearDown();
  }
}

TEST_F(HudPrefabTest, WithoutALeaderboardServiceTheRankingButtonFailsPolitely) {
  Build();
  // Called directly, as only the outcome matters here: with no service set the sign-in must still
  // end in the failure message and not hang.
  hub->button_rank();
  EXPECT_EQ(TextOf(hub->MessageObj), "Login Fail");
}

}  // namespace

namespace {

TEST_F(HudPrefabTest, TapsOnTheRoadRunTheTalkAndTheHudAnswersAtOnceAfterIt) {
  // False means the opening talk is still to come, so the scene starts with the HUD hidden.
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  const zb::Vec2 road{360, 900};
  // A collider at this point would take the taps away from the road, and the talk would stand
  // still for the wrong reason.
  ASSERT_EQ(scene.Raycast(road), nullptr) << "the test's road point must be free of colliders";
  // Each tap is a press and a release in separate frames, and each moves the talk on by one:
  // twelve taps bring the index to 12, and the last of them ends the talk.
  for (int i = 0; i < 12; ++i) {
    scene.input().press(1, road);
    Frames(1);
    scene.input().release(1, road);
    Frames(1);
  }
  EXPECT_EQ(hub->s_t_index, 12);
  EXPECT_TRUE(GameVar.GAME_FIRST_NOTICE);
  ASSERT_TRUE(Shown(hub->Canvas_obj));
  // Pressed with no extra frame in between: the HUD must take input as soon as it is shown.
  ASSERT_TRUE(Press("UIManager", "info"));
  EXPECT_TRUE(Shown(hub->InfoPop));
}

}  // namespace

namespace {

// The real game scene: the hub finds everyone it talks to.
TEST_F(HudPrefabTest, InTheGameSceneTheHubFindsTheObjectsItTalksTo) {
  GameVar.GAME_FIRST_NOTICE = false;
  std::string error;
  // Loads the scene by name instead of using Build(), so hub is not set and has to be looked up
  // here, after the first frame has let the hub start.
  ASSERT_TRUE(scene.loadSceneNow("game", &error)) << error;
  Frames(1);
  hub = scene.FindObjectOfType<UIManager>(true);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameObject().tag, "ui_manager");
  EXPECT_EQ(hub->aUIManager, hub);
  EXPECT_NE(hub->aTouchManager, nullptr);
  EXPECT_NE(hub->aGameManager, nullptr);
  EXPECT_NE(hub->aAdsManager, nullptr);
  ASSERT_NE(hub->aDeokki, nullptr);
  // The talk places the hero itself, so this height holds only while the talk is at its beginning.
  EXPECT_FLOAT_EQ(hub->aDeokki->transform().localPosition.y, 1157) << "the talk's first position";
  EXPECT_TRUE(Shown(hub->TalkBox));
  EXPECT_FALSE(Shown(hub->Canvas_obj));
  // The shop sign stands in the yard's scenery, not on the HUD the talk hides.
  ASSERT_NE(hub->mart_txt, nullptr);
  EXPECT_EQ(hub->mart_txt->text, "덕봉식당");
  EXPECT_TRUE(hub->mart_txt->gameObject().activeInHierarchy());
  // As the sign is no child of the hub's object, hiding the HUD does not hide it.
  EXPECT_FALSE(hub->mart_txt->gameObject().isDescendantOf(hub->gameObject()));
  // It is the yard's: a challenge place shows its own scenery, and no parcel van to send from.
  GameVar.select_checklimit_index = 2;
  // The place is entered by operation name, as a button would do it, with the checkpoint chosen
  // just before.
  hub->call("Enter_Speed_Place");
  EXPECT_FALSE(hub->mart_txt->gameObject().activeInHierarchy());
  // The loop also passes when no such button is found, which is just as good: the van must not be
  // there to tap.
  for (zb::Button* b : scene.findButtons("UIManager", "tekbaepop"))
    EXPECT_FALSE(b->gameObject().activeInHierarchy()) << b->gameObject().path();
  // Going back must bring the sign out again, so it is hidden for the visit and not destroyed.
  hub->call("Enter_Madang_Place");
  EXPECT_TRUE(hub->mart_txt->gameObject().activeInHierarchy());
}

}  // namespace

namespace {

// The service may answer long after the player has left, so the callback must not touch a hub that
// is gone. The fake keeps the callback, which makes that late answer possible.
TEST_F(HudPrefabTest, ASignInThatAnswersAfterTheSceneIsGoneChangesNothing) {
  FakeLeaderboard board;
  zb::setLeaderboard(&board);
  Build();
  hub->button_rank();
  ASSERT_TRUE(board.pendingSignIn);
  // From here on hub points at a destroyed object, so the rest of the test reads only the board.
  scene.clear();
  // A failed sign-in would normally write "Login Fail" into the hub's message; now there is no
  // message left to write to.
  board.pendingSignIn(false);
  // Drops the callback, and whatever it captured, before the board is taken out of service.
  board.pendingSignIn = {};
  EXPECT_TRUE(board.reported.empty());
  zb::setLeaderboard(nullptr);
}

}  // namespace
