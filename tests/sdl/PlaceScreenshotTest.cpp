// The speed and power places and the result panel rendered headless: each comes out as a
// full-size portrait picture with something on it.
#include <gtest/gtest.h>

#include "PlaceShots.h"

namespace {

using PlaceScreenshot = zbtest::PlaceShots;

// `skyShare`: how much of the frame one colour may cover; pulled far back over the planet the
// sky is most of the picture.
void ExpectAFullPicture(const std::string& png, double skyShare = 0.5) {
  const zbtest::Picture p = zbtest::Look(png);
  EXPECT_EQ(p.width, 720);
  EXPECT_EQ(p.height, 1280);
  EXPECT_GT(p.colours, 200u);
  EXPECT_LT(p.commonest, skyShare) << "one colour covers too much of the frame";
}

TEST_F(PlaceScreenshot, ATimeTrialUnderWay) {
  ExpectAFullPicture(Shoot(
      "speed",
      [] {
        GameVar.select_checklimit_index = 12;
        GameVar.zur_speed_big_total = 3000;
      },
      EnterAndRide("Enter_Speed_Place", {}, 6)));
  EXPECT_EQ(GameVar.place, "speed");
  EXPECT_FALSE(GameVar.TOUCH_STOP) << "still riding";
}

TEST_F(PlaceScreenshot, ThePlanetPulledAtTheFarthestPullBack) {
  ExpectAFullPicture(Shoot(
      "planet",
      [] {
        GameVar.select_power_index = 24;
        GameVar.zur_speed_big_total = BigAmount::parseOr("100000000000000000000", 0);
      },
      EnterAndRide("Enter_Power_Place", {}, 8)),
      0.7);
  EXPECT_EQ(GameVar.place, "power");
  EXPECT_EQ(GameVar.select_power_index, 24);
}

TEST_F(PlaceScreenshot, TheResultPanelOfAWonStageWithItsButtons) {
  ExpectAFullPicture(Shoot(
      "result",
      [] {
        GameVar.select_checklimit_index = 2;
        GameVar.zur_speed_big_total = 25;
      },
      [](zb::GameSession& session, UIManager& hub) {
        hub.Enter_Speed_Place();
        Ride(session, 5);  // the countdown, then 50 m in a couple of strokes
        for (int i = 0; i < 150; ++i) session.step(1.0f / 60);  // the buttons' 2 s
      }));
  EXPECT_EQ(GameVar.place, "speed");
  EXPECT_TRUE(GameVar.TOUCH_STOP) << "the result holds the ride";
}

}  // namespace
