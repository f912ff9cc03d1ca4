// The power place's loads on the game scene: only the chosen one shows while the place is
// open, and its dust sits where the stage's table puts it.
#include "challenges/PowerManager.h"

#include <gtest/gtest.h>

#include "PlaceFixture.h"

namespace placetest {
namespace {

TEST_F(PlaceTest, TheChosenLoadShowsWithItsDustAndHidesOnTheWayHome) {
  Build();
  auto* loads = hub->power_stuff_obj->GetComponent<PowerManager>();
  ASSERT_NE(loads, nullptr);
  struct Case {
    int stage;
    float x, y, scale;
  } cases[] = {{2, -147, 212, 1}, {5, -147, 212, 1},  {9, -475, 202, 2},
               {15, -1795, 95, 13}, {22, -5254, -387, 40}, {24, -4530, -84, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameVar.select_power_index = c.stage;
    hub->Enter_Power_Place();
    for (int k = 2; k <= 24; ++k)
      EXPECT_EQ(Shown(hub->power_stuff_obj->child(std::to_string(k))), k == c.stage) << k;
    const zb::Vec3 at = loads->dust_t->transform().localPosition;
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, c.y);
    EXPECT_FLOAT_EQ(at.z, -310);
    EXPECT_FLOAT_EQ(loads->dust_t->child("effect")->transform().localScale.x, c.scale);
    hub->Enter_Madang_Place();
    EXPECT_FALSE(Shown(hub->power_stuff_obj->child(std::to_string(c.stage))));
    Wait(3.5);
  }
  // A number outside the stages shows nothing and leaves the dust where it was.
  PowerManager::Dust d;
  EXPECT_FALSE(PowerManager::DustOf(1, d));
  EXPECT_FALSE(PowerManager::DustOf(25, d));
}

}  // namespace
}  // namespace placetest
