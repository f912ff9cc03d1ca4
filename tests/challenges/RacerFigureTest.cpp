/*
 * Checks how racers choose where to ride, how they move there, and how their poses, flames and
 * wheels follow the race. A figure takes its lane and points from its object's name when its stage
 * is shown. While riding, the gap to the hero picks one of five targets and the figure moves
 * toward it. Tests stand in for the race by writing distances and positions to GameVar, then let
 * game time pass.
 */
#include "challenges/RacerFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RaceFixture.h"
#include "challenges/RacerTire.h"
#include "challenges/race_place.h"
#include "engine/Animator.h"
#include "run/GameManager.h"

namespace {

using racetest::RaceTest;
using Target = RacerFigure::Target;

// --- where a figure heads for

struct GapCase {
  float gap;
  bool heroStands;
  Target target;
};

class GapRule : public ::testing::TestWithParam<GapCase> {};

// For a riding hero the limits are 2, 1, -1 and -2, and a gap exactly on a limit falls to the
// lower band: 2.0 is CloseFront, 1.0 is Middle, -1.0 is CloseBack and -2.0 is Back.
TEST_P(GapRule, AheadRunsOffBehindDropsBackCloseRidesBeside) {
  const GapCase c = GetParam();
  EXPECT_EQ(RacerFigure::Choose(c.gap, c.heroStands), c.target) << c.gap << (c.heroStands ? " stopped" : "");
}

// A standing hero leaves just two targets: a racer at -3 still runs to the front, one at -3.5 goes
// to the back.
INSTANTIATE_TEST_SUITE_P(
    Table, GapRule,
    ::testing::Values(GapCase{2.5f, false, Target::Front}, GapCase{2.0f, false, Target::CloseFront},
                      GapCase{1.5f, false, Target::CloseFront}, GapCase{1.0f, false, Target::Middle},
                      GapCase{0.5f, false, Target::Middle}, GapCase{-0.5f, false, Target::Middle},
                      GapCase{-1.0f, false, Target::CloseBack}, GapCase{-1.5f, false, Target::CloseBack},
                      GapCase{-2.0f, false, Target::Back}, GapCase{-5.0f, false, Target::Back},
                      GapCase{-3.0f, true, Target::Front}, GapCase{0.0f, true, Target::Front},
                      GapCase{3.0f, true, Target::Front}, GapCase{-3.5f, true, Target::Back}));

// --- the figures in the scene

class Figures : public RaceTest {
 protected:
  zb::SceneObject* Racer(int tier, int racer) {
    return Find("/World/Race/racer_" + std::to_string(tier) + "_stage/racer_" + std::to_string(tier) + "_" + std::to_string(racer));
  }
  RacerFigure* Figure(int tier, int racer) {
    // Takes the object's first component, so the figure must stay first in the scene file; another
    // type there gives null.
    return dynamic_cast<RacerFigure*>(Racer(tier, racer)->components().front().get());
  }
  zb::Vec3 At(zb::SceneObject* o) { return o->transform().localPosition; }
};

TEST_F(Figures, EachRacerTakesItsLaneAndStartFromItsName) {
  struct LaneCase {
    int tier, racer;
    float lane, startX;
  };
  const LaneCase cases[] = {{1, 1, 331, 953}, {2, 4, 259, 1267}, {3, 2, 259, 576},
                            {4, 2, 259, 383}, {5, 4, 804, 1361}, {6, 3, 333, 1559}};
  Build();
  for (const LaneCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.tier) + "_" + std::to_string(c.racer));
    EnterRace(c.tier);
    RacerFigure* f = Figure(c.tier, c.racer);
    EXPECT_EQ(At(Racer(c.tier, c.racer)), (zb::Vec3{c.startX, c.lane, -500}));
    // The four points share the racer's lane and depth and differ only in x. The close ones lie
    // 400 on either side of 953.
    EXPECT_EQ(f->front_target_vec, (RacerFigure::Point{3000, c.lane, -500}));
    EXPECT_EQ(f->back_target_vec, (RacerFigure::Point{-1000, c.lane, -500}));
    EXPECT_EQ(f->close_front_vec, (RacerFigure::Point{1353, c.lane, -500}));
    EXPECT_EQ(f->close_back_vec, (RacerFigure::Point{553, c.lane, -500}));
    // The track is hidden again so that the next EnterRace really shows it and its figures wake
    // anew.
    Find("/World/Race/race_obj")->SetActive(false);
  }
}

TEST_F(Figures, AFigureWithAnotherNameKeepsItsPointsAndStaysPut) {
  Build();
  zb::SceneObject* r = Racer(1, 2);
  RacerFigure* f = Figure(1, 2);
  // Renamed before its stage is first shown, when a figure reads its name.
  r->name = "someone";
  // Odd values that no lane uses, so a write by the figure could not go unnoticed.
  f->front_target_vec = {1, 2, 3};
  r->transform().localPosition = {7, 8, 9};
  EnterRace(1);
  *GameVar.racer_distance(1, 1) = 1;
  Wait(1);
  EXPECT_EQ(f->front_target_vec, (RacerFigure::Point{1, 2, 3}));
  EXPECT_EQ(At(r), (zb::Vec3{7, 8, 9}));
}

TEST_F(Figures, TheMiddlePointIsAWholeNumberOfItsRangeRedrawnEveryFifthOfASecond) {
  Build();
  EnterRace(1);
  RacerFigure* f = Figure(1, 1);
  bool low = false, high = false;
  // 600 waits of 0.2 seconds take in about 600 draws from the 200 whole numbers 853 to 1052.
  // Seeing x both below 900 and above 1000 shows that the draws spread over the range.
  for (int i = 0; i < 600; ++i) {
    Wait(0.2);
    const float x = f->middle_target_vec[0];
    ASSERT_EQ(x, std::floor(x));
    ASSERT_GE(x, 853);
    ASSERT_LE(x, 1052);
    low = low || x < 900;
    high = high || x > 1000;
  }
  EXPECT_TRUE(low && high);
}

TEST_F(Figures, ThroughTheCountdownTheyWaitThenRideToTheirPoints) {
  Build();
  EnterRace(1);
  // Makes the hero count as riding. The racers still hold their start, because their distance is
  // zero during the countdown.
  GameVar.sp_lv = 2;
  Frames(30);
  EXPECT_EQ(At(Racer(1, 1)).x, 953) << "nobody has moved yet";
  // Racer 1 one and a half units ahead of a riding hero: just ahead of him.
  *GameVar.racer_distance(1, 1) = 1;
  // The gap is the racer's position less the hero's: 1.5 - 0 falls between 1 and 2, so the target
  // is the close front at 1353.
  GameVar.racer_1_1_pos_vec_x = 1.5f;
  GameVar.me_pos_vec_x = 0;
  Find("/HUD/race_ui_obj")->SetActive(false);  // keep the stored spots as set
  Wait(1);
  EXPECT_EQ(At(Racer(1, 1)).x, 1353);
  GameVar.racer_1_1_pos_vec_x = 2.5f;
  Wait(1);
  EXPECT_EQ(At(Racer(1, 1)).x, 3000) << "runs ahead out of view";
  GameVar.racer_1_1_pos_vec_x = -2.5f;
  Wait(1);
  EXPECT_EQ(At(Racer(1, 1)).x, -1000) << "drops back out of view";
  GameVar.racer_1_1_pos_vec_x = 0.5f;
  Wait(4.1);
  // The figure is still travelling between redrawn points, so 200 is allowed on either side of
  // their range.
  const float x = At(Racer(1, 1)).x;
  EXPECT_GE(x, 853 - 200.0f);
  EXPECT_LE(x, 1052 + 200.0f) << "wanders beside the hero";
  // The gap is still 0.5, which meant riding beside him a moment ago; standing still alone changes
  // the target to the front.
  GameVar.sp_lv = 0;
  Wait(1);
  EXPECT_EQ(At(Racer(1, 1)).x, 3000) << "the hero stopped: runs ahead";
}

TEST_F(Figures, ReadyAndIdlePosesFollowTheRaceEvents) {
  Build();
  EnterRace(2);
  auto* anim = Find("/World/Race/racer_2_stage/racer_2_3/racer")->GetComponent<zb::Animator>();
  EXPECT_TRUE(anim->GetBool("idle"));
  hub->aGameManager->RacerReady();
  EXPECT_TRUE(anim->GetBool("ready"));
  hub->aGameManager->RacerIdle();
  EXPECT_FALSE(anim->GetBool("ready"));
}

TEST_F(Figures, TierFivesFlamesLightAtTheGoAndGoOutWhenTheTrackIsLeft) {
  Build();
  EnterRace(5);
  zb::SceneObject* fire = Find("/World/Race/racer_5_stage/racer_5_2/cycle/basic/fire");
  zb::SceneObject* effect = Find("/World/Race/racer_5_stage/racer_5_2/cycle/basic/effect");
  EXPECT_FALSE(fire->activeSelf());
  Get<race_place>("/World/Race/race_obj")->Racer_go();
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
  Find("/World/Race/racer_5_stage")->SetActive(false);
  // activeSelf reads the object's own flag, so this proves the flames were switched off and not
  // just hidden along with their stage.
  EXPECT_FALSE(fire->activeSelf());
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(Figures, WheelsTurnTwoThousandDegreesASecondOnlyWhileTapsAreFree) {
  Build();
  EnterRace(1);
  auto* tire = Get<RacerTire>("/World/Race/racer_1_stage/racer_1_1/tire_b");
  GameVar.TOUCH_STOP = true;
  Wait(1);
  EXPECT_EQ(tire->angle, 0);
  GameVar.TOUCH_STOP = false;
  Wait(1);
  // The angle adds up past full turns and runs negative. One frame more or less at 60 a second is
  // 2000 / 60, about 33 degrees, hence the tolerance.
  EXPECT_NEAR(tire->angle, -2000, 2000.0f / 60 + 0.5f);
}

TEST_F(Figures, TheRivalsWheelsStandStillUntilItHasRidden) {
  Build();
  EnterPvp(1000);
  auto* tire = Get<RacerTire>("/World/Race/pvp_char/pvp_wang/tire_l");
  Wait(1);
  EXPECT_EQ(tire->angle, 0);
  // Any distance above zero counts as having ridden. Before that the wheels stay at 0 although the
  // rival is already on the track.
  GameVar.pvp_user_distance = 1;
  Wait(1);
  EXPECT_LT(tire->angle, -1900);
}

}  // namespace
