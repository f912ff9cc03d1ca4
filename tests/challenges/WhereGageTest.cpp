/*
 * Checks how distances become places on the progress bar, first in the bare position function and
 * then in a running race scene. In the scene, distances held in GameVar are turned by the gauges
 * into marker positions and arrival flags, and arrivals feed the rank and, once every racer is in
 * before the hero, the call to give_up. RaceGauges adds marker lookups and tick helpers to the
 * shared race fixture, and the two parameterised suites build on it for arrival times and ties. A
 * scene test calls Build, enters a race or a match, and runs at least one frame before it reads a
 * marker. Tests may write distances and flags into GameVar directly, so the frame that follows is
 * what makes the gauges react.
 */
#include "challenges/WhereGage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RaceFixture.h"
#include "challenges/WherePosition.h"
#include "challenges/race_place.h"

namespace {

using racetest::RaceTest;

// Amounts are written as text because some have far more digits than a built-in integer holds.
// Text that does not parse counts as 0.
BigAmount Big(const char* text) { return BigAmount::parseOr(text, 0); }

// --- the spot on the bar

struct SpotCase {
  const char* distance;
  const char* target;
  float position;
};

// Has no body of its own: it only ties the row type to the suite, so that GetParam hands out one
// SpotCase per run.
class WherePositionCases : public ::testing::TestWithParam<SpotCase> {};

// The bar runs from -325 to 325, which is 650 wide, and the share is cut to whole steps before
// scaling. 2500999999 of 10000000000 gives 2500 steps and -325 + 650 * 2500 / 10000 = -162.5;
// without the cut it would be about -162.435.
TEST_P(WherePositionCases, StepsOfOneTenThousandthOfTheTarget) {
  const SpotCase c = GetParam();
  EXPECT_FLOAT_EQ(where::Position(Big(c.distance), Big(c.target)), c.position)
      << c.distance << " of " << c.target;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WherePositionCases,
    ::testing::Values(SpotCase{"0", "10000000000", -325},
                      SpotCase{"2500999999", "10000000000", -162.5f},  // P = 2500, not 2500.999
                      SpotCase{"5000000000", "10000000000", 0},
                      SpotCase{"10000000000", "10000000000", 325},
                      SpotCase{"1", "10000000000", -325},  // below one step
                      SpotCase{"123", "0", -325},          // no target: still at the start
                      SpotCase{"500000000000000000000000000000000000", "500000000000000000000000000000000000", 325}));

// The quotient here is far beyond the range of a float, so a plain conversion would give infinity.
// The position may lie past the finish; holding a marker at 325 is checked on the gauges in the
// scene.
TEST(WherePosition, AHugeOvershootStaysFiniteAndPastTheFinish) {
  const std::string googol = "1" + std::string(100, '0');
  const float x = where::Position(Big(googol.c_str()), Big("7"));
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_GE(x, where::kFinish);
}

// --- the race gauges in the scene

class RaceGauges : public RaceTest {
 protected:
  // Finds hidden markers too, which the checks for racers missing from a tier need. The name must
  // exist under the bar, as callers use the result directly.
  zb::SceneObject* Marker(const std::string& name) { return Find("/HUD/race_ui_obj/bar/" + name); }
  float MarkerX(const std::string& name) { return Marker(name)->transform().localPosition.x; }
  // Tests that need riding racers call this after entering the race; the others write the
  // distances they need by hand.
  void Go() { Get<race_place>("/World/Race/race_obj")->Racer_go(); }
  // Runs whole ticks of 0.1 s; the gauges look after each frame.
  void Ticks(int n) { Wait(n * 0.1); }
};

TEST_F(RaceGauges, OnlyTheRunningTiersRacersShowTwoInTierThree) {
  Build();
  EnterRace(3);
  Frames(1);
  // The bar carries one gauge component for each of the six tiers, and only the one of the entered
  // tier may be enabled. Two at work would move the same markers.
  for (int t = 1; t <= 6; ++t)
    EXPECT_EQ(hub->race_ui_obj->child("bar")->componentByClassName("WhereGage_Racer_" + std::to_string(t))->enabled(), t == 3) << t;
  EXPECT_TRUE(Marker("r_1")->activeSelf());
  EXPECT_TRUE(Marker("r_2")->activeSelf());
  EXPECT_FALSE(Marker("r_3")->activeSelf());
  EXPECT_FALSE(Marker("r_5")->activeSelf());
  EXPECT_FLOAT_EQ(MarkerX("r_1"), -325);
}

struct ArrivalCase {
  int tier;
  int firstTicks;  // the fastest racer is in after this many ticks
  int lastTicks;   // the slowest
};

class RaceArrivals : public RaceGauges, public ::testing::WithParamInterface<ArrivalCase> {};

// Each arrival is checked from both sides, one tick early and on the tick. For tier 5 that is 142
// ticks and then the 143rd, then 500 - 143 - 1 = 356 more to stand at 499, and the 500th ends the
// race.
TEST_P(RaceArrivals, TheFastestAndTheSlowestAreInOnTheirTickThenTheRaceIsLost) {
  const ArrivalCase c = GetParam();
  Build();
  EnterRace(c.tier);
  Frames(1);
  Go();
  Ticks(c.firstTicks - 1);
  // One more frame lets the gauges look at the distances of the last tick, so a false flag means
  // the racer is not in, not that nobody has looked yet.
  Frames(1);
  EXPECT_FALSE(GameVar.RACER_1_WANJU) << "one tick early";
  Ticks(1);
  EXPECT_TRUE(GameVar.RACER_1_WANJU);
  EXPECT_FLOAT_EQ(MarkerX("r_1"), 325);
  EXPECT_EQ(Calls("give_up"), 0);
  Ticks(c.lastTicks - c.firstTicks - 1);
  Frames(1);
  EXPECT_EQ(Calls("give_up"), 0) << "the slowest is not in yet";
  Ticks(1);
  EXPECT_EQ(GameVar.race_rank, GameVarRecord::racer_count(c.tier));
  EXPECT_EQ(Calls("give_up"), 1) << "every racer in before the hero";
  // The fastest racer has been in for a long time by now, and his marker must still not have
  // passed the end of the bar.
  EXPECT_LE(MarkerX("r_1"), 325);
}

INSTANTIATE_TEST_SUITE_P(Tiers, RaceArrivals,
                         ::testing::Values(ArrivalCase{1, 250, 500}, ArrivalCase{3, 250, 500},
                                           ArrivalCase{5, 143, 500}, ArrivalCase{6, 63, 250}));

TEST_F(RaceGauges, TheHerosMarkerFollowsHisDistanceAndIsPinnedOnceIn) {
  Build();
  EnterRace(1);
  GameVar.zur_distance = Big("2500999999");
  Frames(1);
  EXPECT_FLOAT_EQ(GameVar.me_pos_vec_x, -162.5f);
  EXPECT_FLOAT_EQ(MarkerX("me"), -162.5f);
  // This is three times a track of 10000000000. Without the limit the marker would stand at -325 +
  // 650 * 3 = 1625.
  GameVar.zur_distance = Big("30000000000");
  Frames(1);
  EXPECT_FLOAT_EQ(MarkerX("me"), 325) << "never past the finish";
  // With the distance back at 0 the bar position would be -325, so a marker at 325 shows that the
  // arrival flag outranks the distance.
  GameVar.zur_distance = 0;
  GameVar.ME_WANJU = true;
  Frames(1);
  EXPECT_FLOAT_EQ(MarkerX("me"), 325) << "once in, he stays at the finish";
}

TEST_F(RaceGauges, ATargetOfZeroLeavesEveryMarkerAtTheStart) {
  Build();
  EnterRace(1);
  // The distances below are above the zero target. A bare test of distance against target would
  // count both as arrived, and a division by the target has no result.
  GameVar.total_distance = 0;
  GameVar.zur_distance = 5;
  *GameVar.racer_distance(1, 1) = 5;
  Frames(2);
  EXPECT_FLOAT_EQ(MarkerX("me"), -325);
  EXPECT_FLOAT_EQ(MarkerX("r_1"), -325);
  EXPECT_FALSE(GameVar.RACER_1_WANJU);
}

// A racer in during the frame of the hero's arrival ranks ahead of him, but the race is his:
// before, the last racer's gauge then called give_up over the success.
struct TieCase {
  int tier;
  int before;  // racers in before the hero
  int tied;    // the racer in during his frame
};

class ArrivalTies : public RaceGauges, public ::testing::WithParamInterface<TieCase> {};

// Rebuilds the state in which the hero's step has already run and the gauges have not. For tier 3
// with one racer in, the rank is set to 2, racer 2 arrives in the next frame, and the rank becomes
// 3. Every racer is then in, yet give_up must not be called, because the hero's flag was set
// first.
TEST_P(ArrivalTies, ATiedRacerCountsButDoesNotEndTheRaceAsLost) {
  const TieCase c = GetParam();
  Build();
  EnterRace(c.tier);
  Frames(1);
  // Racers are numbered from 1 and the array from 0, hence the k - 1 and tied - 1 below.
  bool* flags[] = {&GameVar.RACER_1_WANJU, &GameVar.RACER_2_WANJU, &GameVar.RACER_3_WANJU,
                   &GameVar.RACER_4_WANJU, &GameVar.RACER_5_WANJU};
  for (int k = 1; k <= c.before; ++k) *flags[k - 1] = true;
  // The hero's own step in this frame: he is counted and in.
  GameVar.race_rank = c.before + 1;
  GameVar.ME_WANJU = true;
  *GameVar.racer_distance(c.tier, c.tied) = GameVar.total_distance;
  Frames(1);
  EXPECT_TRUE(*flags[c.tied - 1]);
  EXPECT_EQ(GameVar.race_rank, c.before + 2) << "the tied racer ranks ahead of the hero";
  EXPECT_EQ(Calls("give_up"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ties, ArrivalTies,
                         ::testing::Values(TieCase{3, 0, 1},    // a winner tied by racer 1
                                           TieCase{3, 1, 2},    // the last racer: third place
                                           TieCase{1, 4, 5},    // the last racer: sixth place
                                           TieCase{2, 3, 4}));  // fourth place, one still riding

TEST_F(RaceGauges, AfterAGiveUpTheRacersStandStill) {
  Build();
  EnterRace(1);
  Frames(1);
  Go();
  Ticks(10);
  // Copied by value, since the pointer would follow the racer if he rode on.
  const BigAmount at = *GameVar.racer_distance(1, 1);
  GameVar.ME_GIVEUP = true;
  Ticks(10);
  EXPECT_EQ(*GameVar.racer_distance(1, 1), at);
}

TEST_F(RaceGauges, ShowingTheTrackClearsTheLastRun) {
  Build();
  EnterRace(2);
  Frames(1);
  Go();
  Ticks(300);
  // The track has to be hidden first, because the clearing happens when it is shown again by the
  // next EnterRace.
  Find("/World/Race/race_obj")->SetActive(false);
  GameVar.USER_WANJU = true;
  GameVar.pvp_user_distance = 7;
  EnterRace(2);
  EXPECT_EQ(GameVar.race_rank, 0);
  EXPECT_FALSE(GameVar.RACER_1_WANJU || GameVar.USER_WANJU || GameVar.ME_WANJU || GameVar.ME_GIVEUP);
  EXPECT_TRUE(GameVar.racer_distance(2, 1)->isZero());
  EXPECT_TRUE(GameVar.pvp_user_distance.isZero());
  Ticks(5);
  EXPECT_TRUE(GameVar.racer_distance(2, 1)->isZero()) << "hiding the track stopped the ticks";
}

// --- the PvP gauges

TEST_F(RaceGauges, TheRivalInFirstLosesTheMatchButTheHerosWinStands) {
  for (bool heroIn : {false, true}) {
    SCOPED_TRACE(heroIn ? "hero in first" : "rival in first");
    SetUp();
    Build();
    EnterPvp(1000);
    Frames(1);
    // Set before the rival reaches the finish, so the gauge meets both flags in the same frame and
    // has to let the hero's win stand.
    GameVar.ME_WANJU = heroIn;
    GameVar.pvp_user_distance = GameVar.get_pvp_distance();
    Frames(1);
    EXPECT_TRUE(GameVar.USER_WANJU);
    EXPECT_FLOAT_EQ(Find("/HUD/pvp_ui_obj/bar/r_1")->transform().localPosition.x, 325);
    EXPECT_EQ(Calls("give_up"), heroIn ? 0 : 1);
    TearDown();
  }
}

// The target is 200 times the hero's current speed and is worked out again as that changes. At
// speed 1000, 100000 of 200000 is the middle, 0; at 2000 it is 100000 of 400000, a quarter, so
// -325 + 162.5 = -162.5.
TEST_F(RaceGauges, InPvpTheRivalsMarkerMovesBackWhenTheHerosSpeedGrows) {
  Build();
  EnterPvp(1000);
  Frames(1);
  GameVar.pvp_user_distance = 100000;  // half of 200 x 1000
  Frames(1);
  EXPECT_FLOAT_EQ(GameVar.pvp_user_pos_vec_x, 0);
  GameVar.zur_speed_big_total = 2000;
  Frames(1);
  EXPECT_FLOAT_EQ(GameVar.pvp_user_pos_vec_x, -162.5f);
}

}  // namespace
