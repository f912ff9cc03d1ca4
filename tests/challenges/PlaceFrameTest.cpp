// The place frame on the real game scene: entering and leaving the speed and power places, the
// time limit, the distance steps, the give-up button, the stage steps and the speed cool-down.
#include "challenges/PlaceSwitch.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/AudioSource.h"
#include "engine/Sprite.h"

#include "PlaceFixture.h"

namespace placetest {
namespace {

// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 hundredths goes down to the
// even 12, and 37.5 up to the even 38. 27.466 is no half and goes to the nearer 27.47. The text
// drops trailing zeros and ends in a space, as in "30초 ".
TEST(PlaceTexts, TimesAreRoundedToHundredthsHalvesToEven) {
  // There is no fixture here, so the test sets the global record itself and restores it at the end
  // for the tests that follow.
  GameVar = GameVarRecord{};
  GameVar.lan = "kor";
  struct Case {
    float seconds, rounded;
    const char* text;
  } cases[] = {{30, 30, "30초 "},        {19.5f, 19.5f, "19.5초 "}, {0.07f, 0.07f, "0.07초 "},
               {0.125f, 0.12f, "0.12초 "}, {0.375f, 0.38f, "0.38초 "}, {27.466f, 27.47f, "27.47초 "}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PlaceSwitch::RoundSeconds(c.seconds), c.rounded) << c.seconds;
    EXPECT_EQ(PlaceSwitch::TimeText(c.seconds), c.text) << c.seconds;
  }
  EXPECT_EQ(PlaceSwitch::ProgressText(0, 50), "0m/50m");
  GameVar = GameVarRecord{};
}

TEST_F(PlaceTest, EachPlaceSwapsTheSceneAndItsHudAndComesHome) {
  struct Case {
    const char* enter;
    const char* place;
    // Pointers to members, as the hub they are applied to does not exist until Build() has run.
    zb::SceneObject* UIManager::*root;
    zb::SceneObject* UIManager::*cam;
    float limit;
    // Whether the lap gauge, set to 7 beforehand, is empty after the visit: the speed place clears
    // it, the power place leaves it alone.
    bool lapEmptied;
  } cases[] = {
      {"Enter_Speed_Place", "speed", &UIManager::speed_obj, &UIManager::speed_cam_obj, 30, true},
      {"Enter_Power_Place", "power", &UIManager::power_obj, &UIManager::power_cam_obj, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    SetUp();
    GameVar.select_checklimit_index = 2;
    GameVar.select_power_index = 2;
    GameVar.zur_speed_gage_amount = 7;
    GameVar.temp_reward_coin = 500;  // left from an earlier win
    Build();
    hub->call(c.enter);
    EXPECT_EQ(GameVar.place, c.place);
    EXPECT_TRUE(Shown(hub->*c.root));
    EXPECT_TRUE(Shown(hub->*c.cam));
    EXPECT_TRUE(Shown(hub->speed_ui_obj));
    for (zb::SceneObject* home : {hub->madang_obj, hub->madang_cam_obj, hub->madang_ui_obj})
      EXPECT_FALSE(Shown(home)) << home->path();
    EXPECT_FALSE(Shown(hub->speed_ui_obj->Find("left_btn/4")));
    EXPECT_TRUE(Shown(hub->Notice)) << "the countdown runs";
    EXPECT_TRUE(GameVar.TOUCH_STOP);
    EXPECT_EQ(hub->time_, c.limit);
    EXPECT_EQ(hub->time_txt->text, PlaceSwitch::TimeText(c.limit));
    EXPECT_TRUE(GameVar.temp_reward_coin.isZero()) << "nothing pending in a new run";
    EXPECT_EQ(c.place == std::string("power") ? Shown(hub->power_stuff_obj) : true, true);

    // Goes home while the countdown still runs, so leaving also has to lift the tap lock that
    // entering set.
    hub->Enter_Madang_Place();
    EXPECT_EQ(GameVar.place, "madang");
    EXPECT_FALSE(Shown(hub->*c.root));
    EXPECT_FALSE(Shown(hub->*c.cam));
    EXPECT_FALSE(Shown(hub->speed_ui_obj));
    EXPECT_FALSE(Shown(hub->power_stuff_obj));
    for (zb::SceneObject* home : {hub->madang_obj, hub->madang_cam_obj, hub->madang_ui_obj})
      EXPECT_TRUE(Shown(home)) << home->path();
    EXPECT_EQ(GameVar.zur_speed_gage_amount.isZero(), c.lapEmptied) << "the lap gauge";
    EXPECT_FALSE(GameVar.TOUCH_STOP);
    TearDown();
  }
}

// The yard's king, vase, compass, fence, stand, sign, delivery van and tutorial pointer once
// stood in the middle of the time trial and the training ground.
TEST_F(PlaceTest, APlaceShowsOnlyItsOwnSceneAndTheRoad) {
  const std::set<std::string> yard = {"wang",       "yumuls",    "nachimpan_base", "bg_1",
                                      "stand_basic", "mart_sign", "parcel_truck",   "bg_2",
                                      "tuto_pointer"};
  const std::set<std::string> everywhere = {"road", "bg_1_verge", "ground"};
  // Names of the listed sprites that are active and enabled now. It is a set, so a sprite used by
  // several objects counts once, and sprites outside the two lists are passed over.
  auto shown = [&] {
    std::set<std::string> out;
    for (zb::Sprite* s : scene.FindObjectsOfType<zb::Sprite>(false))
      if (s->isActiveAndEnabled() && (yard.count(s->sprite) || everywhere.count(s->sprite))) out.insert(s->sprite);
    return out;
  };
  std::set<std::string> all = yard;
  all.insert(everywhere.begin(), everywhere.end());
  for (const char* enter : {"Enter_Speed_Place", "Enter_Power_Place"}) {
    SCOPED_TRACE(enter);
    SetUp();
    GameVar.select_checklimit_index = GameVar.select_power_index = 2;
    Build();
    Wait(1.6);  // the tutorial pointer's delay
    EXPECT_EQ(shown(), all) << "the yard";
    hub->call(enter);
    EXPECT_EQ(shown(), everywhere);
    // Waits out the countdown and then the tutorial pointer's delay, so a pointer timer left over
    // from the yard would have fired by now.
    Wait(3.4 + 1.6);
    EXPECT_EQ(shown(), everywhere) << "nothing of the yard comes back during the run";
    hub->give_up();
    Wait(3.1);
    ASSERT_EQ(GameVar.place, "madang");
    Wait(1.6);
    EXPECT_EQ(shown(), all) << "home again";
    TearDown();
  }
}

TEST_F(PlaceTest, APlacesMusicPlaysOnEveryRunAndStopsAtItsResult) {
  struct Case {
    const char* enter;
    zb::SceneObject* UIManager::*cam;
  } cases[] = {{"Enter_Speed_Place", &UIManager::speed_cam_obj},
               {"Enter_Power_Place", &UIManager::power_cam_obj}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enter);
    SetUp();
    audio.tracksVoices = true;
    GameVar.select_checklimit_index = GameVar.select_power_index = 2;
    Build();
    auto* music = (hub->*c.cam)->GetComponent<zb::AudioSource>();
    ASSERT_NE(music, nullptr);
    // Run 2 is given up and runs 1 and 3 are won, so the music has to start again after both kinds
    // of result.
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      EnterAndGo(c.enter);
      EXPECT_TRUE(music->isPlaying());
      if (run == 2) {
        hub->give_up();
        EXPECT_FALSE(music->isPlaying()) << "a result stops it";
        Wait(3.1);
      } else {
        // One step far longer than the track, so a single distance check wins the run.
        GameVar.zur_speed_big_total = BigAmount::parseOr("1000000000000000000000000000000000000000", 0);
        hub->call(c.enter == std::string("Enter_Speed_Place") ? "Speed_checkDistance" : "Power_checkDistance");
        EXPECT_FALSE(music->isPlaying()) << "a result stops it";
        Wait(2.1);
        // A win waits for the reward to be taken, unlike the failure above, which returns by
        // itself.
        hub->GetReward();
      }
      ASSERT_EQ(GameVar.place, "madang");
    }
    TearDown();
  }
}

// With 10 m a step, the calls at 0 s and 2 s fall inside the 3.3 s countdown and add nothing. The
// two at 3.4 s add 10 m each, 20 m of the 100 m, and the one after give_up() leaves the 20 m as it
// was.
TEST_F(PlaceTest, StepsCountOnlyBetweenTheGoAndTheResult) {
  GameVar.select_checklimit_index = 3;  // 100 m
  Build();
  GameVar.zur_speed_big_total = 10;
  hub->Enter_Speed_Place();
  hub->Speed_checkDistance();
  Wait(2);
  hub->Speed_checkDistance();
  EXPECT_TRUE(GameVar.zur_distance.isZero()) << "in the countdown";
  Wait(1.4);
  hub->Speed_checkDistance();
  hub->Speed_checkDistance();
  EXPECT_EQ(GameVar.zur_distance, 20);
  EXPECT_EQ(hub->distance_txt->text, "20m/100m");
  hub->give_up();
  hub->Speed_checkDistance();
  EXPECT_EQ(GameVar.zur_distance, 20) << "after the result";
  // The power place's steps are the pulling steps, the yard's none of these.
  EXPECT_TRUE(GameVar.TOUCH_STOP);
}

TEST_F(PlaceTest, TheGiveUpButtonShowsHalfASecondAfterTheCountdownUnlessTapsAreLocked) {
  Build();
  hub->Enter_Speed_Place();
  zb::SceneObject* button = hub->speed_ui_obj->Find("left_btn/4");
  // Half a second after the go is 3.8 s: the button is still hidden at 3.75 s and shown at 3.85 s.
  Wait(3.3 + 0.45);
  EXPECT_FALSE(Shown(button));
  Wait(0.1);
  EXPECT_TRUE(Shown(button));
  hub->give_up();
  EXPECT_FALSE(Shown(button)) << "a result hides it";
  Wait(3.1);  // the failure's own way home
  EXPECT_EQ(GameVar.place, "madang");

  // Locked again before the half second is up: it stays hidden.
  hub->Enter_Speed_Place();
  // This is 0.05 s after the go, with the button's delay already running. Locking taps now and
  // waiting until 3.85 s shows that the lock counts when the delay ends, not just when it begins.
  Wait(3.35);
  GameVar.TOUCH_STOP = true;
  Wait(0.5);
  EXPECT_FALSE(Shown(button));
}

TEST_F(PlaceTest, TheTimeLimitTicksAHundredTimesASecond) {
  struct Case {
    const char* enter;
    // The limit in hundredths of a second: 30 s gives 3000 ticks, 20 s gives 2000.
    int ticks;
  } cases[] = {{"Enter_Speed_Place", 3000}, {"Enter_Power_Place", 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enter);
    SetUp();
    GameVar.select_power_index = 24;  // far too heavy: no step moves it
    Build();
    EnterAndGo(c.enter);
    hub->CancelInvoke("time_somo");  // tick by hand, from the full time
    hub->time_ = hub->time_full;
    // Stops one tick short, where the run must still be on, so an end that is one tick early or
    // late is caught.
    for (int i = 0; i < c.ticks - 1; ++i) hub->time_somo();
    EXPECT_GT(hub->time_, 0);
    EXPECT_FALSE(Shown(Panel("fail")));
    hub->time_somo();
    // At or below zero rather than equal: a hundredth has no exact binary value, so the ticks may
    // add up to slightly past 0. The text must read zero all the same.
    EXPECT_LE(hub->time_, 0);
    EXPECT_EQ(hub->time_txt->text, "0초 ");
    EXPECT_TRUE(Shown(Panel("fail")));
    EXPECT_FLOAT_EQ(hub->time_gage_amount, hub->time_ / hub->time_full);
    TearDown();
  }
}

TEST_F(PlaceTest, AHeavyLoadThatNeverMovesTimesOutAfterTwentySecondsAndPaysNothing) {
  GameVar.select_power_index = 24;
  Build();
  GameVar.zur_speed_big_total = 5;
  EnterAndGo("Enter_Power_Place");
  // Fifty steps of 5 leave the distance at 0, as stage 24 is too heavy for that strength, so the
  // clock is what ends this run.
  for (int i = 0; i < 50; ++i) hub->Power_checkDistance();
  EXPECT_TRUE(GameVar.zur_distance.isZero());
  Wait(19.5);  // 19.9 s after the go
  EXPECT_FALSE(Shown(Panel("fail")));
  Wait(0.2);
  EXPECT_TRUE(Shown(Panel("fail")));
  Wait(3);
  EXPECT_EQ(GameVar.place, "madang");
  // Pay arrives 0.7 s after a return, so a wrongly given reward would be in COIN by now.
  Wait(1);
  EXPECT_TRUE(GameVar.COIN.isZero());
  EXPECT_EQ(GameVar.power_index, 1);
}

// With 5 reached, riding 6 moves both indexes to 6, while riding 3 or 5 again leaves them at 5. At
// the last stage, 51 for speed and 24 for power, there is no further move. The cases share one
// scene, as each sets the record fields it needs.
TEST_F(PlaceTest, StageStepsMoveOnlyFromTheNextStageAndStopAtTheLast) {
  Build();
  struct Case {
    int max, selected, wantMax;
  } speed[] = {{1, 2, 2}, {5, 6, 6}, {5, 3, 5}, {5, 5, 5}, {50, 51, 51}, {51, 51, 51}};
  for (const Case& c : speed) {
    GameVar.checklimit_max_index = GameVar.checklimit_index = c.max;
    GameVar.select_checklimit_index = c.selected;
    hub->CheckIsNextLevel();
    EXPECT_EQ(GameVar.checklimit_max_index, c.wantMax) << c.max << " " << c.selected;
    EXPECT_EQ(GameVar.checklimit_index, c.wantMax) << c.max << " " << c.selected;
  }
  Case power[] = {{1, 2, 2}, {7, 3, 7}, {23, 24, 24}, {24, 24, 24}};
  for (const Case& c : power) {
    GameVar.power_max_index = GameVar.power_index = c.max;
    GameVar.select_power_index = c.selected;
    hub->CheckIsNextPowerLevel();
    EXPECT_EQ(GameVar.power_index, c.wantMax) << c.max << " " << c.selected;
    EXPECT_EQ(GameVar.power_max_index, c.wantMax) << c.max << " " << c.selected;
  }
}

TEST_F(PlaceTest, AWonStageMovesTheRoadOnAndItsLapsPayStageTwo) {
  Build();
  WinSpeed(2);
  Wait(2.1);
  hub->GetReward();
  EXPECT_EQ(GameVar.checklimit_index, 2);
  EXPECT_EQ(GameVar.total_earn_gold, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0));
  EXPECT_FLOAT_EQ(GameVar.total_earn_exp, GameVar.zur_exp_amount[2]);
  // The two looks, at 0.6 s and 0.8 s after the return, lie on either side of the 0.7 s. By the
  // second, COIN holds twice the amount listed for stage 2.
  Wait(0.6);
  EXPECT_TRUE(GameVar.COIN.isZero()) << "paid 0.7 s after the return";
  Wait(0.2);
  EXPECT_EQ(GameVar.COIN, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0) * 2);
}

TEST_F(PlaceTest, TheSpeedCoolDownBlocksTheButtonForItsSecondsAndResumesAfterARestart) {
  Build();
  WinSpeed(2);
  Wait(2.1);
  hub->GetReward();
  EXPECT_TRUE(GameVar.SPEED_COUNING);
  EXPECT_EQ(GameVar.speed_time, 5);
  EXPECT_EQ(hub->speed_timer_txt->text, "5");
  EXPECT_TRUE(Shown(&hub->speed_timer_txt->gameObject()));
  audio.played.clear();
  hub->speedpop();
  EXPECT_FALSE(Shown(hub->SpeedFightPop));
  EXPECT_TRUE(audio.played.empty()) << "not even a sound";
  // Four one-second ticks take the 5 down to 1. The fifth ends the cool-down and puts speed_time
  // back to 5, ready for the next one.
  Wait(4.05);
  EXPECT_EQ(hub->speed_timer_txt->text, "1");
  Wait(1);
  EXPECT_FALSE(GameVar.SPEED_COUNING);
  EXPECT_EQ(GameVar.speed_time, 5);
  EXPECT_FALSE(Shown(&hub->speed_timer_txt->gameObject()));

  // Saved at 3 s: the next start counts the 3 s down, and the next cool-down is 5 s again.
  scene.clear();
  // GameVar is global and outlives the cleared scene, so values set here act like a loaded save,
  // and the new scene has to take up the count from them.
  GameVar.SPEED_COUNING = true;
  GameVar.speed_time = 3;
  Build();
  EXPECT_EQ(hub->speed_timer_txt->text, "3");
  // 2.95 s is just short of the saved 3 s and 3.05 s just past it, which shows that the count
  // resumed at 3 and not at the full 5.
  Wait(2.95);
  EXPECT_TRUE(GameVar.SPEED_COUNING);
  Wait(0.1);
  EXPECT_FALSE(GameVar.SPEED_COUNING);
  EXPECT_EQ(GameVar.speed_time, 5);
}

}  // namespace
}  // namespace placetest
