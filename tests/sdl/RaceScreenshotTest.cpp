// The race places rendered headless: a tier-6 race under way and a PvP match come out as
// full-size pictures with something on them, the track, the riders and the bar.
#include <gtest/gtest.h>

#include "PlaceShots.h"

namespace {

using RaceScreenshot = zbtest::PlaceShots;

TEST_F(RaceScreenshot, ATierSixRaceUnderWay) {
  const std::string png = Shoot(
      "race6",
      [] { GameVar.zur_speed_big_total = BigAmount::parseOr("3000000000000000000000000000000000", 0); },
      EnterAndRide("Enter_Race_Place", {"6"}, 6));
  const zbtest::Picture p = zbtest::Look(png);
  EXPECT_GT(p.colours, 200u);
  EXPECT_LT(p.commonest, 0.5) << "one colour covers half the frame";
  EXPECT_EQ(GameVar.place, "race");
}

TEST_F(RaceScreenshot, APvpMatchUnderWay) {
  const std::string png = Shoot(
      "pvp",
      [] {
        GameVar.bupum_index = 14;
        GameVar.zur_speed_big_total = 1000;
      },
      EnterAndRide("Enter_pvp_Place", {}, 6));
  const zbtest::Picture p = zbtest::Look(png);
  EXPECT_GT(p.colours, 200u);
  EXPECT_LT(p.commonest, 0.5);
  EXPECT_EQ(GameVar.place, "pvp");
}

}  // namespace
