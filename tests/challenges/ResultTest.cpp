// The one result of a run on the real game scene: the panels and their buttons, the tripled
// reward through a test video service, the records, and the outcomes that must change nothing.
#include "challenges/ChallengeResult.h"

#include <functional>

#include "challenges/PlaceSwitch.h"

#include <gtest/gtest.h>

#include "PlaceFixture.h"

namespace placetest {
namespace {

// The win runs through the fixture, and the panel, the dark backdrop and both labels are there at
// once. Only the buttons come late, and taking the reward closes the panel and brings the hero
// back to "madang".
TEST_F(PlaceTest, ASpeedWinShowsItsRewardAndTheButtonsTwoSecondsLater) {
  Build();
  WinSpeed(2);
  EXPECT_TRUE(GameVar.TOUCH_STOP);
  EXPECT_TRUE(Shown(Panel("success")));
  EXPECT_FALSE(Shown(Panel("fail")));
  EXPECT_TRUE(Shown(hub->Back_dark));
  EXPECT_EQ(TextOf(Panel("success")->child("exp")), "경험치:16");
  // The expected gold is twice the stage's entry in zur_earn_amount, so the test follows the table
  // if its amounts change.
  EXPECT_EQ(TextOf(Panel("success")->child("gold")),
            "골드:" + GameVar.GetGoldText(BigAmount::parseOr(GameVar.zur_earn_amount[2], 0) * 2));
  EXPECT_FLOAT_EQ(GameVar.temp_reward_exp, 16);
  // The two looks at 1.9 s and 2.1 s bracket the two-second delay, with 0.1 s to spare on either
  // side for the frame in which the buttons appear.
  Wait(1.9);
  for (const char* b : {"success_get", "success_get_3", "ok"}) EXPECT_FALSE(Shown(Panel("success")->child(b))) << b;
  Wait(0.2);
  EXPECT_TRUE(Shown(Panel("success")->child("success_get")));
  EXPECT_TRUE(Shown(Panel("success")->child("success_get_3")));
  EXPECT_FALSE(Shown(Panel("success")->child("ok"))) << "a race's button";
  EXPECT_EQ(TextOf(Panel("success")->child("success_get_3")), "3배받기");
  hub->GetReward();
  EXPECT_FALSE(Shown(Panel("success")));
  EXPECT_FALSE(Shown(hub->Back_dark));
  EXPECT_FALSE(Shown(Panel("success")->child("success_get"))) << "hidden with the panel";
  EXPECT_EQ(GameVar.place, "madang");
  // The record keeps the time in rounded form, so it is compared with RoundSeconds of time_, which
  // still holds the winning time after the return.
  EXPECT_FLOAT_EQ(GameVar.speed_record[2], PlaceSwitch::RoundSeconds(hub->time_));
}

TEST_F(PlaceTest, APowerWinPaysItsTableAmountsAndOpensTheNextLoad) {
  // The index has to be chosen before the entry, because it decides which load is shown: child "2"
  // and not "3".
  GameVar.select_power_index = 2;
  Build();
  EnterAndGo("Enter_Power_Place");
  EXPECT_TRUE(Shown(hub->power_stuff_obj->child("2")));
  EXPECT_FALSE(Shown(hub->power_stuff_obj->child("3")));
  GameVar.zur_distance = GameVar.power_distance;  // one step short of nothing
  GameVar.zur_speed_big_total = 1000000;
  hub->Power_checkDistance();
  ASSERT_TRUE(Shown(Panel("success")));
  EXPECT_FLOAT_EQ(GameVar.temp_reward_exp, 20);
  EXPECT_EQ(GameVar.temp_reward_coin, 250);
  Wait(2.1);
  hub->GetReward();
  EXPECT_EQ(GameVar.power_index, 2);
  EXPECT_GT(GameVar.power_record[2], 0);
  EXPECT_FALSE(Shown(hub->power_stuff_obj->child("2")));
  // The coins are counted a moment after the panel closes, so COIN is read only after this wait.
  Wait(0.8);
  EXPECT_EQ(GameVar.COIN, 250);
}

TEST_F(PlaceTest, TheTripledRewardWaitsForAWatchedVideo) {
  struct Case {
    const char* what;
    TestVideos::Video video;
    bool paid3;
    bool message;  // "로딩중입니다"
  } cases[] = {
      {"watched", TestVideos::Video::Watched, true, false},
      {"skipped", TestVideos::Video::Skipped, false, false},
      {"none ready", TestVideos::Video::None, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new setup, made by hand inside the loop. The exact COIN sums below
    // rely on it, since coins left from the case before would add to them.
    SetUp();
    Build();
    videos.video = c.video;
    WinSpeed(2);
    Wait(2.1);
    hub->GetReward_3be_temp();
    // The outcome of the video is looked at two frames after the request, not right after the
    // call.
    Frames(2);
    if (c.paid3) {
      EXPECT_EQ(GameVar.place, "madang");
      EXPECT_EQ(GameVar.checklimit_index, 2);
      Wait(0.8);
      // The plain reward is twice the table amount, so the tripled one is 2 * 3 = 6 times. The
      // experience goes from 16 to 48 in the same way.
      EXPECT_EQ(GameVar.COIN, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0) * 6);
      EXPECT_FLOAT_EQ(GameVar.temp_reward_exp, 48) << "both amounts tripled";
    } else {
      EXPECT_EQ(GameVar.place, "speed") << "the panel still waits";
      EXPECT_TRUE(Shown(Panel("success")->child("success_get")));
      // The loading message belongs only to the case with no video ready; after a skipped video
      // its text must not be there either.
      EXPECT_EQ(TextOf(hub->MessageObj) == "로딩중입니다", c.message);
      hub->GetReward();  // the plain reward can still be taken
      Wait(0.8);
      EXPECT_EQ(GameVar.COIN, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0) * 2);
    }
    TearDown();
  }
}

// A result only while a run rides, only the three outcomes, and the first one stands.
TEST_F(PlaceTest, OutcomesThatMustChangeNothing) {
  Build();
  struct Case {
    const char* what;
    // The lambdas capture nothing and reach the scene through the fixture passed in. They go
    // through a PlaceTest reference, so the helpers they call must stay public there.
    std::function<void(PlaceTest&)> setup;
    const char* outcome;
  } cases[] = {
      {"success at home", [](PlaceTest&) {}, "success"},
      {"an unknown outcome in a run", [](PlaceTest& t) { t.EnterAndGo("Enter_Speed_Place"); }, "won"},
      {"give-up in the countdown", [](PlaceTest& t) { t.hub->Enter_Speed_Place(); }, "giveup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setup(*this);
    // Taken after the setup, because a run or a countdown may have locked touches already. The
    // outcome must leave the lock as it was, whichever way that is.
    const bool locked = GameVar.TOUCH_STOP;
    hub->SpeedResult(c.outcome);
    Frames(2);
    EXPECT_FALSE(Shown(hub->Back_dark));
    for (const char* p : {"success", "win", "fail"}) EXPECT_FALSE(Shown(Panel(p))) << p;
    EXPECT_EQ(GameVar.TOUCH_STOP, locked);
    hub->Enter_Madang_Place();
    Wait(3.5);  // any countdown runs out
  }
}

TEST_F(PlaceTest, AGiveUpWhileTheWinWaitsLeavesTheWonReward) {
  Build();
  WinSpeed(2);
  // A copy made before the later outcomes, so that a reward overwritten by them would show as a
  // difference.
  const BigAmount won = GameVar.temp_reward_coin;
  hub->give_up();
  hub->SpeedResult("time_out");
  // Gives a result that comes with a delay the time to appear before the panels are checked.
  Wait(3.5);
  EXPECT_TRUE(Shown(Panel("success"))) << "the first result stands";
  EXPECT_FALSE(Shown(Panel("fail")));
  EXPECT_EQ(GameVar.temp_reward_coin, won);
  hub->GetReward();
  Wait(0.8);
  EXPECT_EQ(GameVar.COIN, won);
}

TEST_F(PlaceTest, ARewardIsTakenOnceAndOnlyWhileItsPanelWaits) {
  Build();
  WinSpeed(2);
  Wait(2.1);
  hub->GetReward();
  // Had each call paid, the second would bring the total to 4 times the table amount and the
  // tripled one to 10 times. Only the first may count, which leaves 2 times.
  hub->GetReward();
  hub->GetReward_3be();  // a late grant of the video
  Wait(0.8);
  const BigAmount once = BigAmount::parseOr(GameVar.zur_earn_amount[2], 0) * 2;
  EXPECT_EQ(GameVar.COIN, once);
  EXPECT_EQ(GameVar.checklimit_index, 2);
  Wait(5);  // the cool-down

  // A later run: a grant without an arrival takes nothing and moves no stage.
  GameVar.select_checklimit_index = 3;
  EnterAndGo("Enter_Speed_Place");
  EXPECT_FLOAT_EQ(GameVar.temp_reward_exp, 0) << "entering leaves nothing pending";
  // All four ways of taking a reward are tried while the run is still going. Place, stage and gems
  // must stay as they are, and the coins are checked after the failure below.
  hub->GetReward_3be();
  hub->GetReward();
  hub->Race_Over();
  hub->GetReward_pvp();
  EXPECT_EQ(GameVar.place, "speed");
  EXPECT_EQ(GameVar.checklimit_index, 2);
  EXPECT_EQ(GameVar.GEM, 0);
  hub->give_up();
  Wait(3.1);
  // The same wait that lets coins arrive after a win, so a payment made by the failure would be
  // seen.
  Wait(0.8);
  EXPECT_EQ(GameVar.COIN, once) << "a failure pays nothing";
}

// In English a place takes its ordinal's ending; Japanese has its counter, as the ranking does.
TEST_F(PlaceTest, ARacesPlaceReadsAsTheLanguageWritesAPlace) {
  Build();
  struct Case {
    const char* lan;
    int ahead;  // racers in before the hero
    const char* text;
  } cases[] = {{"kor", 0, "1등!"}, {"eng", 0, "1st"}, {"eng", 1, "2nd"}, {"eng", 2, "3rd"},
               {"eng", 4, "5th"}, {"jap", 1, "2位!"}};
  for (const Case& c : cases) {
    GameVar.lan = c.lan;
    std::string error;
    ASSERT_TRUE(hub->call("Enter_Race_Place", {"1"}, nullptr, &error)) << error;
    Wait(3.4);
    // The rank counts the racers already in, so the hero's place is one more: 0 reads as first and
    // 4 as "5th".
    GameVar.race_rank = c.ahead;
    // The speed is set as large as the whole track, so that the single check below finds the hero
    // in.
    GameVar.zur_speed_big_total = GameVar.total_distance;
    hub->Race_checkDistance();
    Wait(0.3);
    EXPECT_EQ(TextOf(Panel("success")->child("rank")), c.text) << c.lan << " " << c.ahead;
    // Takes the result and leaves the race, so the next language can enter again.
    hub->Race_Over();
    Wait(1);
  }
}

// The records hold time left, so a larger value is the better one: 12.125 does not replace 20. The
// stored value has two decimals, and 25.375, which a float holds exactly, goes up to 25.38.
TEST_F(PlaceTest, ARecordOnlyImproves) {
  Build();
  struct Case {
    float before, left, after;
  } cases[] = {{0, 27.466f, 27.47f}, {20, 12.125f, 20}, {20, 25.375f, 25.38f}};
  for (const Case& c : cases) {
    GameVar.select_checklimit_index = 4;
    GameVar.select_power_index = 4;
    // Both records start equal and are judged from the same time_, so one table serves the speed
    // and the power check.
    GameVar.speed_record[4] = GameVar.power_record[4] = c.before;
    hub->time_ = c.left;
    hub->CheckRecord();
    hub->CheckRecordPower();
    EXPECT_FLOAT_EQ(GameVar.speed_record[4], c.after) << c.before << " " << c.left;
    EXPECT_FLOAT_EQ(GameVar.power_record[4], c.after) << c.before << " " << c.left;
  }
}

}  // namespace
}  // namespace placetest
