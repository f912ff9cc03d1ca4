/*
 * Checks the hub screen's UIManager against a built scene: the interstitial countdown, messages,
 * amounts, captions, popups, the tutorial reward and the opening talk. A test typically sets
 * fields of the shared GameVar, calls Build() to create the hub, drives it either directly or
 * through Run() with an operation's name, then reads back what is shown, played, counted or saved.
 * State that the hub reads at start has to be set before Build(), while anything reached through
 * hub can only be touched after it. Sounds() hands over what was played since it was last read, so
 * an earlier read decides what a later one sees. GameVar and the preference store outlive a single
 * hub, which is why tests reset them between steps.
 */
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ComponentRegistry.h"
#include "support/TempDir.h"
#include "run/Deokki.h"
#include "run/TouchManager.h"

namespace {

using hubtest::HubTest;
using Strings = std::vector<std::string>;

// --- the interstitial count

struct CountCase {
  // Rounds of opening and closing the info popup; only the opening half moves the count.
  int presses;
  bool removeAds;
  int shown;
  int left;  // interstitia_num afterwards
};

// Joins the hub fixture with GoogleTest's parameter interface, so one test body can use both hub
// and GetParam().
class InterstitialCount : public HubTest, public ::testing::WithParamInterface<CountCase> {};

// The count starts at 10 and drops by one per opening. The opening that uses it up triggers the ad
// and sets it to 23, so ads fall on openings 10, 33 and 56.
TEST_P(InterstitialCount, TenthThenEveryTwentyThirdCountedOpening) {
  const CountCase c = GetParam();
  GameVar.REMOVE_ADS = c.removeAds;
  Build();
  for (int i = 0; i < c.presses; ++i) {
    hub->info();
    hub->x_info();
  }
  EXPECT_EQ(ads.interstitialsShown, c.shown);
  EXPECT_EQ(hub->interstitia_num, c.left);
}

// The rows sit on both sides of each threshold: 9 openings leave 1, the tenth shows an ad and
// leaves 23, the eleventh leaves 22, 32 leave 1 and 33 show the second ad. With ads removed the
// count runs and resets the same way (33 openings end at 23 again), but nothing is shown.
INSTANTIATE_TEST_SUITE_P(Presses, InterstitialCount,
                         ::testing::Values(CountCase{9, false, 0, 1}, CountCase{10, false, 1, 23},
                                           CountCase{11, false, 1, 22},
                                           CountCase{32, false, 1, 1},
                                           CountCase{33, false, 2, 23},
                                           CountCase{56, false, 3, 23},
                                           CountCase{10, true, 0, 23},
                                           CountCase{33, true, 0, 23}));

TEST_F(HubTest, AnInterstitialThatIsNotLoadedIsSkippedButTheCountStillResets) {
  ads.loaded = false;
  Build();
  // Taken after Build(), because the start itself already asks for one ad; the later comparison
  // must cover the openings alone.
  const int loads = ads.interstitialLoads;
  // The popup is never closed here: opening it again while it is open still counts, so ten calls
  // reach the reset.
  for (int i = 0; i < 10; ++i) hub->info();
  EXPECT_EQ(ads.interstitialsShown, 0);
  EXPECT_EQ(ads.interstitialLoads, loads) << "nothing shown, nothing asked for";
  EXPECT_EQ(hub->interstitia_num, 23);
}

// Requests stay one ahead of ads shown: one after the start, and a second once the tenth opening
// has used the first.
TEST_F(HubTest, TheFirstInterstitialIsAskedForAtStartAndEachShownOneAsksForTheNext) {
  Build();
  EXPECT_EQ(ads.interstitialLoads, 1);
  for (int i = 0; i < 10; ++i) hub->info();
  EXPECT_EQ(ads.interstitialsShown, 1);
  EXPECT_EQ(ads.interstitialLoads, 2);
}

// Which presses count, and what a refused press does.
struct PressCase {
  const char* name;
  std::function<void()> setup;
  const char* press;  // the opener's operation
  bool counted;
  Strings sounds;
  // A pointer to member, because the table is written before the case's hub is built; it is
  // applied to that hub later with hub->*.
  zb::SceneObject* UIManager::*popup;  // nullptr: nothing may open
};

// Three outcomes are told apart. A press during a running wait is silent and uncounted, attendance
// without a network sounds "alam" but is uncounted, and a refusal for gold fever or a waiting
// parcel sounds "alam" and still uses up one count.
TEST_F(HubTest, RefusedAndIgnoredPressesCountAsTheRulesSay) {
  const std::vector<PressCase> cases = {
      {"speed while its wait runs", [] { GameVar.SPEED_COUNING = true; }, "speedpop",
       false, {}, nullptr},
      {"pvp while its wait runs", [] { GameVar.PVP_COUNING = true; }, "pvppop", false,
       {}, nullptr},
      {"attendance offline", [] { zb::setNetworkReachable(false); }, "chulcheck", false,
       {"alam"}, nullptr},
      {"speed in gold fever", [] { GameVar.GOLD_FEVER_TIME = true; }, "speedpop", true,
       {"alam"}, nullptr},
      {"power in gold fever", [] { GameVar.GOLD_FEVER_TIME = true; }, "powerpop", true,
       {"alam"}, nullptr},
      {"race in gold fever", [] { GameVar.GOLD_FEVER_TIME = true; }, "racepop", true,
       {"alam"}, nullptr},
      {"pvp in gold fever", [] { GameVar.GOLD_FEVER_TIME = true; }, "pvppop", true,
       {"alam"}, nullptr},
      {"parcels while one waits", [] { GameVar.TEKBE_SHOW = true; }, "tekbepop", true,
       {"alam"}, nullptr},
      {"attendance online", [] {}, "chulcheck", true, {"button"},
       &UIManager::ChulCheck},
      {"speed", [] {}, "speedpop", true, {"button"}, &UIManager::SpeedFightPop},
  };
  // SetUp() and TearDown() are called by hand to separate the cases. GoogleTest also calls SetUp()
  // before the body and TearDown() after it, so both must bear running twice in a row.
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setup();
    Build();
    Run(c.press);
    // One counted press takes the starting 10 to 9; an uncounted one leaves it at 10.
    EXPECT_EQ(hub->interstitia_num, c.counted ? 9 : 10);
    EXPECT_EQ(Sounds(), c.sounds);
    if (c.popup) {
      EXPECT_TRUE(Shown(hub->*c.popup));
    } else {
      // A refused press must not leave the backdrop up with no popup in front of it.
      EXPECT_FALSE(Shown(hub->Back));
    }
    for (zb::SceneObject* p : {hub->SpeedFightPop, hub->PowerRacePop, hub->RacePop, hub->PvpPop,
                               hub->TekbePop, hub->ChulCheck}) {
      // The null test has to come first: applying a null member pointer to hub is undefined
      // behaviour.
      if (!c.popup || p != hub->*c.popup) {
        EXPECT_FALSE(Shown(p)) << p->name;
      }
    }
    TearDown();
  }
}

// --- messages

struct MessageCase {
  int kind;
  Strings sounds;
};

// Only kinds 1 and 2 have a sound. Other values, here 0 and 3, are silent but still show their
// text.
TEST_F(HubTest, EachMessageKindPlaysItsSoundAndShowsTheText) {
  for (const MessageCase& c : std::vector<MessageCase>{
           {1, {"checkpoint"}}, {2, {"alam"}}, {0, {}}, {3, {}}}) {
    SCOPED_TRACE(c.kind);
    SetUp();
    Build();
    hub->ShowMessage(c.kind, "골드 +10");
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_TRUE(Shown(hub->MessageObj));
    EXPECT_EQ(TextOf(hub->MessageObj), "골드 +10");
    TearDown();
  }
}

// A store that takes no saves (here: its folder is a file) is told once, as a warning, in the
// player's language; a store that saves says nothing.
TEST_F(HubTest, AStoreThatCannotSaveIsToldOnceAtStart) {
  // The path used below runs through a regular file as if it were a folder, so no database can be
  // created there, whatever rights the user running the test has.
  zb::testing::TempDir dir;
  zb::testing::writeFile(dir.file("not_a_folder"), "");
  struct Case {
    const char* lan;
    bool canSave;
    const char* text;
  };
  // The last row expects a working store right after three rows that broke it, so it also depends
  // on the fixture restoring the store between cases.
  for (const Case& c : {Case{"kor", false, "저장할 수 없습니다"}, Case{"eng", false, "Cannot save the game"},
                        Case{"jap", false, "保存できません"}, Case{"kor", true, ""}}) {
    SCOPED_TRACE(c.lan);
    SetUp();
    GameVar.lan = c.lan;
    // Has to precede Build(), since the warning is given while the hub starts.
    if (!c.canSave) zb::Preferences().openFile(dir.file("not_a_folder") + "/prefs.sqlite3");
    Build();
    EXPECT_EQ(Shown(hub->MessageObj), !c.canSave);
    if (!c.canSave) {
      EXPECT_EQ(TextOf(hub->MessageObj), c.text);
    }
    // Far longer than one message stays up, so a warning that came back or never left would be
    // caught.
    Frames(600);
    EXPECT_FALSE(Shown(hub->MessageObj)) << "shown once, then gone";
    TearDown();
  }
  // The store is shared by the whole process; later tests would otherwise inherit the unusable
  // one. This also lets go of the path before dir goes out of scope.
  zb::Preferences().openMemory();
}

// Brackets the display time between 2.2 s and 2.4 s without fixing the exact frame.
TEST_F(HubTest, TheMessageBoxHidesItselfAfterItsTime) {
  Build();
  hub->ShowMessage(1, "first");
  Wait(2.2);
  EXPECT_TRUE(Shown(hub->MessageObj));
  Wait(0.2);
  EXPECT_FALSE(Shown(hub->MessageObj));
}

// At 3.0 s the first message's time is over but the second is only 1.5 s old, so the box must
// still be up. One more second makes the second 2.5 s old, past its own end.
TEST_F(HubTest, ANewMessageReplacesTheOldOneAndStartsItsTimeOver) {
  Build();
  hub->ShowMessage(1, "first");
  Wait(1.5);
  hub->ShowMessage(2, "second");
  Wait(1.5);  // past the first message's end
  EXPECT_TRUE(Shown(hub->MessageObj));
  EXPECT_EQ(TextOf(hub->MessageObj), "second");
  Wait(1.0);
  EXPECT_FALSE(Shown(hub->MessageObj));
}

// --- amounts

TEST_F(HubTest, CoinShowsPlainZeroAndTheMoneyTextOtherwise) {
  Build();
  EXPECT_EQ(hub->coin_txt->text, "0");
  // The last amount has twenty digits and exceeds the unsigned 64-bit range, so it would expose a
  // conversion through a built-in integer on the way to the label.
  for (const char* amount : {"1", "12345", "100000000", "98765432109876543210"}) {
    GameVar.COIN = BigAmount::parseOr(amount, BigAmount(0));
    hub->SetCoin();
    EXPECT_EQ(hub->coin_txt->text, GameVar.GetGoldText(GameVar.COIN)) << amount;
  }
}

TEST_F(HubTest, GemShowsDigitGroups) {
  Build();
  // The edges are the step from three digits to four, a minus sign that must not count as a digit,
  // and the largest 32-bit int.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"},         {7, "7"},           {999, "999"},
      {1000, "1,000"},  {12345, "12,345"},  {1234567, "1,234,567"},
      {-1500, "-1,500"}, {2147483647, "2,147,483,647"}};
  for (const auto& [gem, text] : cases) {
    GameVar.GEM = gem;
    hub->SetGem();
    EXPECT_EQ(hub->gem_txt->text, text) << gem;
  }
}

// --- captions

TEST_F(HubTest, CaptionsFollowTheLanguage) {
  for (const char* lan : {"kor", "eng", "jap"}) {
    SCOPED_TRACE(lan);
    SetUp();
    GameVar.lan = lan;
    Build();
    // Pairs each label field with the Korean caption that serves as its translation key. A newly
    // added caption is covered only once it is listed here.
    const std::vector<std::pair<zb::Label* UIManager::*, const char*>> captions = {
        {&UIManager::ui_1_txt, "속도전"},        {&UIManager::ui_2_txt, "파워전"},
        {&UIManager::ui_3_txt, "대회"},          {&UIManager::ui_4_txt, "PvP"},
        {&UIManager::ui_5_txt, "내정보"},        {&UIManager::ui_6_txt, "강화"},
        {&UIManager::ui_7_txt, "파츠"},          {&UIManager::ui_8_txt, "아이템"},
        {&UIManager::ui_10_txt, "뽑기"},         {&UIManager::ui_11_txt, "광고"},
        {&UIManager::ui_12_txt, "출석"},         {&UIManager::ui_13_txt, "업적"},
        {&UIManager::ui_14_txt, "설정"},         {&UIManager::ui_15_txt, "자동"},
        {&UIManager::ui_16_txt, "파츠강화랭킹"}, {&UIManager::ui_17_txt, "친구"},
        {&UIManager::fever_txt, "골드피버"},     {&UIManager::fever_tap_txt, "터치!"},
        {&UIManager::ready_txt, "준비"},         {&UIManager::go_txt, "출발!"},
    };
    for (const auto& [field, key] : captions) {
      zb::Label* label = hub->*field;
      ASSERT_NE(label, nullptr) << key;
      EXPECT_EQ(label->text, GameVar.Translate(key)) << key;
      // The comparison above would also pass if the translation and the label were both empty;
      // this rules that out.
      EXPECT_FALSE(label->text.empty()) << key;
    }
    // Switching the language later re-labels the HUD.
    GameVar.lan = std::string(lan) == "kor" ? "eng" : "kor";
    // Korean switches to English and the other two switch to Korean, so the language really
    // changes in each round. One label stands in for the rest.
    hub->SetTranslate_UI();
    EXPECT_EQ(hub->ui_6_txt->text, GameVar.Translate("강화"));
    TearDown();
  }
}

// --- popups

TEST_F(HubTest, EveryPopupOpensWithTheBackdropAndClosesWithASave) {
  GameVar.ZUR_SPEED_LV = 200;  // lets the pvp popup open
  GameVar.TUTO = true;         // no tutorial reward on top of the save
  Build();
  // All popups run on the same hub, so each close must leave the screen clean for the next: the
  // backdrop is checked both ways in every round.
  for (const hubtest::HudPopup& c : hubtest::kHudPopups) {
    SCOPED_TRACE(c.open);
    zb::SceneObject* popup = hub->*c.popup;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup));
    Run(c.open);
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(Shown(hub->Back));
    EXPECT_EQ(Sounds(), Strings{"button"});

    // Starts with an empty store after the popup has opened, so the value found below can only
    // have been written by the close. The unusual 4321 and the default of -1 keep a missing save
    // from passing.
    zb::Preferences().openMemory();
    GameVar.GEM = 4321;
    Run(c.close);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(Shown(hub->Back));
    // Only the first sound is checked, which leaves room for others that a particular close may
    // add.
    EXPECT_EQ(Sounds().front(), "button");
    EXPECT_EQ(zb::Tagged().getInt("GEM", -1), 4321) << "closing saves the record";
  }
}

// The two closers in the loop click but write nothing. x_ending is the contrast: it makes no sound
// and does save.
TEST_F(HubTest, ClosersThatDoNotSave) {
  Build();
  for (const char* close : {"notice_ok", "PresentPop_ok"}) {
    zb::Preferences().openMemory();
    Run(close);
    EXPECT_EQ(Sounds(), Strings{"button"});
    EXPECT_EQ(zb::Preferences().count(), 0);
  }
  zb::Preferences().openMemory();
  hub->x_ending();
  EXPECT_EQ(Sounds(), Strings{});
  EXPECT_GT(zb::Preferences().count(), 0);
}

// The flag is cleared by opening the popup, not by closing it, so an earlier win is gone before
// the next attempt.
TEST_F(HubTest, TheSpeedPopupClearsTheLastWin) {
  GameVar.WIN_SPEED_CHALLENGE = true;
  Build();
  hub->speedpop();
  EXPECT_FALSE(GameVar.WIN_SPEED_CHALLENGE);
}

// isPopup() does not mean that any popup is open: with the info popup up it still answers false.
TEST_F(HubTest, IsPopupWhileTheUpgradeOrSettingsPopupIsOpen) {
  Build();
  EXPECT_FALSE(hub->isPopup());
  hub->upgrade();
  EXPECT_TRUE(hub->isPopup());
  hub->x_upgrade();
  hub->info();
  EXPECT_FALSE(hub->isPopup());
  hub->x_info();
  hub->env();
  EXPECT_TRUE(hub->isPopup());
}

struct PvpCase {
  const char* name;
  std::function<void()> setup;
  const char* message;  // nullptr: the popup opens
};

// Each case starts from a hero who qualifies and spoils one condition, so the message names that
// condition. The case with two obstacles fixes their order: the sprint message wins over the
// parcel one. Level 199 against the 200 set below marks the limit.
TEST_F(HubTest, PvpRefusesUntilTheHeroIsReady) {
  const std::vector<PvpCase> cases = {
      {"sprinting", [this] { hub->aTouchManager->SPRINT_TIME = true; },
       "스프린트 모드가 끝나면, 도전하세요"},
      {"sprinting with a parcel waiting",
       [this] {
         hub->aTouchManager->SPRINT_TIME = true;
         GameVar.TEKBE_SHOW = true;
       },
       "스프린트 모드가 끝나면, 도전하세요"},
      {"still rolling", [this] { hub->aTouchManager->STOP = false; },
       "전차가 완전히 멈춘후에, 도전하세요"},
      {"auto-run", [] { GameVar.AUTO = true; }, "전차가 완전히 멈춘후에, 도전하세요"},
      {"parcel waiting", [] { GameVar.TEKBE_SHOW = true; }, "택배를 수령한후에, 도전하세요"},
      {"speed level 199", [] { GameVar.ZUR_SPEED_LV = 199; }, "스피드 Lv.200 이상 필요"},
      {"ready", [] {}, nullptr},
  };
  for (const PvpCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameVar.ZUR_SPEED_LV = 200;
    Build();
    ASSERT_NE(hub->aTouchManager, nullptr);
    // Runs after Build() because some cases write through hub->aTouchManager; the level case also
    // has to override the 200 set above.
    c.setup();
    hub->pvppop();
    EXPECT_EQ(Shown(hub->PvpPop), c.message == nullptr);
    if (c.message) {
      EXPECT_EQ(TextOf(hub->MessageObj), c.message);
      EXPECT_EQ(Sounds(), Strings{"alam"});
    }
    TearDown();
  }
}

struct TutoCase {
  int level;
  bool alreadyPaid;
  bool rewarded;
};

// The reward needs level 100 or more and TUTO still false. It adds 20 rubies, so 5 becomes 25;
// level 99, or a reward already paid, leaves 5.
TEST_F(HubTest, ClosingTheUpgradePopupPaysTheTutorialRewardOnce) {
  for (const TutoCase& c :
       std::vector<TutoCase>{{99, false, false}, {100, false, true}, {350, false, true},
                             {100, true, false}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    GameVar.ZUR_SPEED_LV = c.level;
    GameVar.TUTO = c.alreadyPaid;
    GameVar.GEM = 5;
    Build();
    // Turned on by hand rather than waiting for the pointer to appear, so that its hiding can be
    // observed.
    hub->TutoObj->SetActive(true);
    hub->upgrade();
    hub->x_upgrade();
    EXPECT_EQ(GameVar.GEM, c.rewarded ? 25 : 5);
    EXPECT_TRUE(GameVar.TUTO == (c.rewarded || c.alreadyPaid));
    EXPECT_EQ(hub->gem_txt->text, c.rewarded ? "25" : "5");
    // Only the close that pays hides the pointer. In the already paid case it stays as it was set,
    // even at level 100.
    EXPECT_EQ(Shown(hub->TutoObj), !c.rewarded);
    if (c.rewarded) {
      EXPECT_EQ(TextOf(hub->MessageObj), "튜토리얼 보상 루비 20개 획득");
    }
    // The stored value must include the reward, so paying has to come before the save within the
    // close.
    EXPECT_EQ(zb::Tagged().getInt("GEM", -1), GameVar.GEM);
    // A second close pays nothing more.
    hub->upgrade();
    hub->x_upgrade();
    EXPECT_EQ(GameVar.GEM, c.rewarded ? 25 : 5);
    TearDown();
  }
}

// Only 7 of the 20 rubies fit below the largest int; the sum must stop there rather than overflow
// into a negative amount.
TEST_F(HubTest, TheTutorialRewardStopsAtTheRubyLimit) {
  GameVar.ZUR_SPEED_LV = 100;
  GameVar.GEM = 2147483640;
  Build();
  hub->upgrade();
  hub->x_upgrade();
  EXPECT_EQ(GameVar.GEM, 2147483647);
  EXPECT_EQ(hub->gem_txt->text, "2,147,483,647");
}

// A mission popup and an item manager as the hub sees them: by their operations.
class MissionProbe : public zb::Component {
 public:
  const char* className() const override { return "MissionProbe"; }
  const zb::OpList& ops() const override {
    // A function-local static, built on the first call and shared by all probes; ops() returns a
    // reference, so the list has to outlive the call.
    static const zb::OpList list = zb::OpTable<MissionProbe>()
                                       .add("isis", &MissionProbe::isis)
                                       .add("SetItems", &MissionProbe::SetItems)
                                       .list();
    return list;
  }
  bool claimable = false;
  int setItems = 0;
  bool isis() { return claimable; }
  void SetItems() { ++setItems; }
};

TEST_F(HubTest, TheMissionBadgeFollowsTheMissionCheck) {
  Build();
  // One object plays both parts: the hub asks it for the mission check through amissionpop and for
  // the item refresh through aItemManager.
  zb::SceneObject* probeObject = scene.createObject("probe");
  auto* probe = probeObject->AddComponent<MissionProbe>();
  hub->amissionpop = probeObject;
  hub->aItemManager = probeObject;

  probe->claimable = true;
  hub->CheckRewardMission();
  EXPECT_TRUE(Shown(hub->notice));
  probe->claimable = false;
  // No direct call to CheckRewardMission() this time: going through the ads popup must refresh the
  // badge by itself.
  hub->adspop();
  hub->x_adspop();
  EXPECT_FALSE(Shown(hub->notice));

  probe->claimable = true;
  hub->gachapop();
  hub->x_gachapop();
  EXPECT_TRUE(Shown(hub->notice));
  // The count is exact: one call over the ads and gacha rounds together, then one more for the fr
  // round.
  EXPECT_EQ(probe->setItems, 1);
  hub->fr();
  hub->x_fr();
  EXPECT_EQ(probe->setItems, 2);

  // claimable is still true from above, so the badge can only go out because the check itself is
  // gone.
  hub->amissionpop = nullptr;  // no mission check: no badge
  hub->CheckRewardMission();
  EXPECT_FALSE(Shown(hub->notice));
}

// --- the opening talk

struct TalkStep {
  const char* speaker;
  const char* text;
};

// The lines that follow the mother's opening call, which is not in the table: entry i appears on
// call i + 1 of Start_Talk_Next(). The texts double as translation keys, line breaks included.
const std::vector<TalkStep> kTalk = {
    {"sun", "왜요 엄마!\n방에서 겜하는중!!"},
    {"mom", "허구헌날 게임만하네!\n운동이라도 좀 해!!"},
    {"sun", "에이참!\n내가 또 뭐든지\n하면 잘한다니까?"},
    {"sun", "안해서 그렇지?"},
    {"mom", "그놈의 입방정..\n니가 도대체 뭘잘하니?"},
    {"sun", "보여줘? 엄마?\n내가 진짜 하면,\n엄청난 놈이란걸?"},
    {"mom", "그래\n한번 해봐라 제발~\n운동이라도 좀 해~"},
    {"mom", "마당에\n자전거 사놨으니까,\n제발 뭐라도 좀 해라.."},
    {"sun", "엄마!\n그럼 내가 자전거\n대마왕이 되서\n돌아올게!!!"},
    {"mom", "풉~~ 니가??\n한 10분타다 들어올꺼\n같은데?"},
    {"sun", "나 대마왕될때까지\n안들어올거야!!\n기다리지마!"},
};

class TalkTest : public HubTest {
 protected:
  zb::SceneObject* Speaker(const char* name) { return hub->TalkBox->child(name); }
  std::string Said(const char* name) { return TextOf(Speaker(name)->child("txt")); }
  zb::Vec3 HeroAt() { return scene.FindObjectOfType<Deokki>(true)->transform().localPosition; }
};

// The opening line belongs to index 0 and is up before any step is taken; the HUD stays hidden
// meanwhile.
TEST_F(TalkTest, ANewGameOpensWithTheMothersCall) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  EXPECT_FALSE(Shown(hub->Canvas_obj));
  EXPECT_TRUE(Shown(hub->TalkBox));
  EXPECT_TRUE(Shown(Speaker("mom")));
  EXPECT_FALSE(Shown(Speaker("sun")));
  EXPECT_EQ(Said("mom"), "아들!! 아들!!\n어디있어!");
  EXPECT_FLOAT_EQ(HeroAt().y, 1157);
  EXPECT_FLOAT_EQ(HeroAt().x, -430.8f);
  EXPECT_EQ(hub->s_t_index, 0);
}

// Sets no flag, and so relies on the fixture starting with GAME_FIRST_NOTICE true; the tests that
// want the talk set it to false themselves.
TEST_F(TalkTest, AFinishedTalkIsNotShownAgain) {
  Build();
  EXPECT_TRUE(Shown(hub->Canvas_obj));
  EXPECT_FALSE(Shown(hub->TalkBox));
}

TEST_F(TalkTest, ElevenStepsWithTheirSpeakersThenTheRideBegins) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  for (std::size_t i = 0; i < kTalk.size(); ++i) {
    SCOPED_TRACE(i);
    hub->Start_Talk_Next();
    const char* other = std::string(kTalk[i].speaker) == "mom" ? "sun" : "mom";
    EXPECT_TRUE(Shown(Speaker(kTalk[i].speaker)));
    EXPECT_FALSE(Shown(Speaker(other)));
    EXPECT_EQ(Said(kTalk[i].speaker), kTalk[i].text);
    EXPECT_EQ(hub->s_t_index, static_cast<int>(i) + 1);
    EXPECT_EQ(Sounds(), Strings{"button"});
    // The talk does not count as finished even on its last line; it takes one more step to set the
    // flag and bring the HUD back.
    EXPECT_FALSE(GameVar.GAME_FIRST_NOTICE);
    EXPECT_FALSE(Shown(hub->Canvas_obj));
  }
  // The twelfth call: eleven lines have been shown and this one closes the talk.
  hub->Start_Talk_Next();
  EXPECT_TRUE(GameVar.GAME_FIRST_NOTICE);
  EXPECT_TRUE(Shown(hub->Canvas_obj));
  EXPECT_FALSE(Shown(hub->TalkBox));
  // Ending the talk moves the hero in height only, from 1157 to -187.6; x keeps its value.
  EXPECT_FLOAT_EQ(HeroAt().y, -187.6f);
  EXPECT_FLOAT_EQ(HeroAt().x, -430.8f);

  // The tutorial pointer follows 1.5 s later on a new game.
  Wait(1.4);
  EXPECT_FALSE(Shown(hub->TutoObj));
  Wait(0.2);
  EXPECT_TRUE(Shown(hub->TutoObj));
}

TEST_F(TalkTest, TheTalkIsTranslated) {
  GameVar.GAME_FIRST_NOTICE = false;
  GameVar.lan = "eng";
  Build();
  EXPECT_EQ(Said("mom"), GameVar.Translate("아들!! 아들!!\n어디있어!"));
  // Without this, a missing English entry that fell back to the Korean key would satisfy the line
  // above.
  EXPECT_NE(Said("mom"), "아들!! 아들!!\n어디있어!");
  hub->Start_Talk_Next();
  EXPECT_EQ(Said("sun"), GameVar.Translate(kTalk[0].text));
}

TEST_F(TalkTest, LeavingMidTalkStartsItOverNextTime) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  for (int i = 0; i < 7; ++i) hub->Start_Talk_Next();
  hub->TalkBox->SetActive(false);
  // Clearing the scene and building again replays leaving and coming back within one process; the
  // step index must not survive it.
  scene.clear();
  GameVar.GAME_FIRST_NOTICE = false;  // never finished, so never saved as finished
  Build();
  EXPECT_EQ(hub->s_t_index, 0);
  EXPECT_EQ(Said("mom"), "아들!! 아들!!\n어디있어!");
  EXPECT_FALSE(Shown(Speaker("sun")));
}

// With the talk already finished at the start, a step must neither advance the index nor click.
TEST_F(TalkTest, AFinishedTalkIgnoresFurtherSteps) {
  Build();
  hub->Start_Talk_Next();
  EXPECT_EQ(hub->s_t_index, 0);
  EXPECT_FALSE(Shown(hub->TalkBox));
  EXPECT_TRUE(Shown(hub->Canvas_obj));
  EXPECT_EQ(Sounds(), Strings{});
}

TEST_F(TalkTest, TapsAfterTheEndChangeNothing) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  // The bound is inclusive on purpose: twelve calls, eleven lines plus the closing step.
  for (std::size_t i = 0; i <= kTalk.size(); ++i) hub->Start_Talk_Next();
  // Discards the clicks of the talk, so that the check below sees only what the extra tap plays.
  Sounds();
  hub->Start_Talk_Next();
  EXPECT_TRUE(Shown(hub->Canvas_obj));
  EXPECT_FALSE(Shown(hub->TalkBox));
  EXPECT_EQ(Sounds(), Strings{});
}

}  // namespace
