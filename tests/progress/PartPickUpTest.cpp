// Picking a delivered part up from the road.
#include <gtest/gtest.h>

#include "PartsFixture.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

// Checks that a waiting parcel becomes the next fitted part, and that without one nothing changes.
// PartsTest builds the scene and finds the TouchManager; this fixture adds the tagged object whose
// numbered children are the part models. One test goes from Tekbe_arrive through a press, the
// other calls GetPart directly on records that must be refused.
class PartPickUpTest : public partstest::PartsTest {
 protected:
  void SetUp() override {
    PartsTest::SetUp();
    // A fatal failure in the base SetUp returns only from there; without this check the next line
    // would go through a null touch.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(touch->BupumPop, nullptr);
    parts = scene.FindWithTag("bupum_manager");
    ASSERT_NE(parts, nullptr);
  }
  zb::SceneObject* parts = nullptr;
};

TEST_F(PartPickUpTest, TappingTheParcelFitsPartOneWithItsCostAndSpeed) {
  GameVar.base_speed = 10;
  GameVar.zur_speed_big(BigAmount(10));
  // Read before the pick-up, because the cost grows by 200 with the fitted part.
  const BigAmount cost = touch->GetHP_somo_amount();
  touch->Tekbe_arrive();
  EXPECT_TRUE(touch->BupumPop->activeSelf());
  Sounds();

  Press("TouchManager.GetPart");
  EXPECT_EQ(GameVar.bupum_index, 1);
  EXPECT_EQ(Message(), "파츠장착!");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"checkpoint"});
  EXPECT_FALSE(touch->BupumPop->activeSelf());
  EXPECT_TRUE(parts->child("1")->activeSelf());
  EXPECT_FALSE(parts->child("2")->activeSelf());
  EXPECT_FALSE(GameVar.TEKBE_SHOW);
  EXPECT_TRUE(GameVar.TEKBE_EAT);
  EXPECT_EQ(touch->GetHP_somo_amount(), cost + 200);
  EXPECT_EQ(GameVar.zur_speed_big_total, 11);  // 10 × 11 / 10
}

TEST_F(PartPickUpTest, NoPartWithoutAWaitingParcel) {
  struct Case {
    const char* what;
    bool show, eat;
    int owned;
  };
  const Case cases[] = {
      {"nothing sent", false, false, 0},
      {"already picked up", false, true, 3},
      {"shown and eaten at once (a damaged save)", true, true, 3},
      {"all 32 owned", true, false, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameVar.TEKBE_SHOW = c.show;
    GameVar.TEKBE_EAT = c.eat;
    GameVar.bupum_index = c.owned;
    // A refused pick-up must not recompute the speed either, so the total is kept for comparison.
    const BigAmount speed = GameVar.zur_speed_big_total;
    touch->GetPart();
    EXPECT_EQ(GameVar.bupum_index, c.owned);
    EXPECT_EQ(GameVar.TEKBE_SHOW, c.show);
    EXPECT_EQ(GameVar.zur_speed_big_total, speed);
    EXPECT_EQ(Message(), "");
  }
}

}  // namespace
