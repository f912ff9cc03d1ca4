/*
 * Checks how the hub dresses the race track per tier, and when it shows the ending. SetRaceBG
 * switches the backdrops and gives the ground strips their sprites; the tests read these back from
 * the scene. The cases run on one scene without a rebuild, so what one order leaves behind is part
 * of what the next one is checked against.
 */
#include <gtest/gtest.h>

#include <string>

#include "RaceFixture.h"
#include "engine/Sprite.h"

namespace {

using racetest::RaceTest;

class RaceTrack : public RaceTest {
 protected:
  zb::Sprite* Tile(zb::SceneObject* strip, int i) {
    return strip->child(std::to_string(i))->GetComponent<zb::Sprite>();
  }
  // Sums up a strip of ten tiles as "collection/sprite". One tile that differs from tile 0 turns
  // the answer into "mixed", so a half-dressed strip fails the comparison.
  std::string Dressed(zb::SceneObject* strip) {
    const zb::Sprite* s = Tile(strip, 0);
    for (int i = 1; i < 10; ++i)
      if (Tile(strip, i)->collection != s->collection || Tile(strip, i)->sprite != s->sprite) return "mixed";
    return s->collection + "/" + s->sprite;
  }
};

TEST_F(RaceTrack, EachTierDressesTheTrackByTheTable) {
  struct DressCase {
    int order;
    bool sky, universe, middle;
    const char *bg, *bg_1, *bg_2;
  };
  const DressCase cases[] = {
      {1, true, false, true, "race0/bg_ground_race1_1", "race0/bg_ground_race1_2", "race0/bg_ground_race2_3"},
      {3, true, false, true, "race2/bg_ground_giant_line", "race2/bg_ground_1", "race2/bg_ground_2"},
      {4, false, true, false, "race0/bg_ground_race2_1", "race2/bg_ground_1", "race1/bg_ground_race3_3"},
      {6, true, false, true, "race1/bg_ground_race10_1", "race0/bg_ground_race2_2", "race0/bg_ground_race2_3"},
      {5, true, false, true, "race0/bg_ground_race1_1", "race0/bg_ground_race1_2", "race0/bg_ground_race2_3"},
  };
  Build();
  // In this order tier 4 finds the middle strip as tier 3 left it, and keeps it.
  for (const DressCase& c : cases) {
    SCOPED_TRACE(c.order);
    hub->SetRaceBG(c.order);
    EXPECT_EQ(hub->sky->activeSelf(), c.sky);
    EXPECT_EQ(hub->universe->activeSelf(), c.universe);
    EXPECT_EQ(hub->bg_1->activeSelf(), c.middle);
    EXPECT_TRUE(hub->bg->activeSelf() && hub->bg_2->activeSelf());
    EXPECT_EQ(Dressed(hub->bg), c.bg);
    EXPECT_EQ(Dressed(hub->bg_1), c.bg_1);
    EXPECT_EQ(Dressed(hub->bg_2), c.bg_2);
  }
}

TEST_F(RaceTrack, AnotherOrderOrAMissingCollectionChangesNothing) {
  Build();
  hub->SetRaceBG(3);
  for (int order : {0, 7, -1}) hub->SetRaceBG(order);
  EXPECT_EQ(Dressed(hub->bg), "race2/bg_ground_giant_line");
  // Orders count collections from 0, so slot 1 is the "race1" that tier 6 takes its bg from. With
  // it empty the whole change is dropped and tier 3's look stays.
  hub->collections[1] = "";  // tier 6 needs the second collection
  hub->SetRaceBG(6);
  EXPECT_EQ(Dressed(hub->bg), "race2/bg_ground_giant_line");
  EXPECT_TRUE(hub->sky->activeSelf());
}

TEST_F(RaceTrack, TheEndingShowsOnceAfterTheGameIsComplete) {
  Build();
  hub->CheckEnding();
  EXPECT_FALSE(hub->Ending->activeSelf()) << "not complete yet";
  GameVar.GAME_COMPLETE = true;
  hub->CheckEnding();
  EXPECT_TRUE(hub->Ending->activeSelf());
  EXPECT_TRUE(GameVar.SHOW_ENDING);
  hub->x_ending();
  // GAME_COMPLETE is still true here, so completion alone must not bring the ending back once it
  // has been shown.
  hub->CheckEnding();
  EXPECT_FALSE(hub->Ending->activeSelf()) << "never again";
}

}  // namespace
