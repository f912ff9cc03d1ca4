// The tutorial pointer at the upgrade button: 1.5 s after the yard shows, each time it shows,
// until the speed level reaches the limit; the wait belongs to the yard.
#include "shell/HubFixture.h"

namespace {

using hubtest::HubTest;

class TutoPointerTest : public HubTest {
 protected:
  zb::SceneObject* Yard() { return scene.find("/Yard"); }
  bool Pointer() { return Shown(hub->TutoObj); }
  // Away from the yard (a place took over the screen) and back.
  void Leave() { Yard()->SetActive(false); }
  void Return() { Yard()->SetActive(true); }
};

TEST_F(TutoPointerTest, ThePointerReturnsEachTimeTheYardShowsUntilTheSpeedLevelReachesTheLimit) {
  struct Case {
    int level;
    bool talkDone;
    bool pointer;
  };
  for (Case c : {Case{0, true, true}, Case{99, true, true}, Case{100, true, false},
                 Case{0, false, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.talkDone ? "" : " during the talk"));
    SetUp();
    GameVar.ZUR_SPEED_LV = c.level;
    GameVar.GAME_FIRST_NOTICE = c.talkDone;
    Build();
    for (int visit = 0; visit < 3; ++visit) {
      Wait(1.4);
      EXPECT_FALSE(Pointer()) << "visit " << visit;
      Wait(0.2);
      EXPECT_EQ(Pointer(), c.pointer) << "visit " << visit;
      if (c.pointer) {
        EXPECT_EQ(Sounds(), std::vector<std::string>{"wear"});
      }
      Leave();
      EXPECT_FALSE(Pointer());
      Return();
    }
    TearDown();
  }
}

TEST_F(TutoPointerTest, LeavingTheYardBeforeThePointerShowsEndsItsWait) {
  Build();
  Wait(1.0);
  Leave();
  Wait(2);
  EXPECT_FALSE(Pointer()) << "the pointer showed after the yard was left";
  Return();
  Wait(1.0);
  EXPECT_FALSE(Pointer()) << "the wait starts over on return";
  Wait(0.6);
  EXPECT_TRUE(Pointer());
}

TEST_F(TutoPointerTest, ReachingTheLimitDuringTheWaitShowsNoPointer) {
  Build();
  Wait(0.5);
  // Upgraded to the limit in the popup and closed it: the reward is paid, the pointer is done.
  Run("upgrade");
  GameVar.ZUR_SPEED_LV = 100;
  Run("x_upgrade");
  EXPECT_TRUE(GameVar.TUTO);
  Wait(2);
  EXPECT_FALSE(Pointer());
}

TEST_F(TutoPointerTest, TheEndOfTheTalkStartsTheWaitOnce) {
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  for (int step = 0; step <= 11; ++step) hub->Start_Talk_Next();
  Run("TutoLogic");  // asked again meanwhile: the wait starts over, the pointer shows once
  Sounds();
  Wait(1.6);
  EXPECT_TRUE(Pointer());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"wear"});
}

}  // namespace
