// The compact send panel: its offer for the next part, the two sends and their refusals.
#include "progress/TekbaePop.h"

#include <gtest/gtest.h>

#include <string>

#include "PartsFixture.h"
#include "state/GameVar.h"

namespace {

using partstest::PartsTest;

// Drives the compact send panel: tests set the owned parts, levels, rubies and parcel flags in
// GameVar, open the panel so that it draws its offer, then call or press its operations. The next
// part is number owned + 1 and its lock has index owned, so one part owned means part 2 under lock
// 1, which opens at Lv.10. The normal send costs 5 rubies and obeys the lock, while the premium
// send costs 20 and skips it.
TEST_F(PartsTest, ThePanelOffersTheNextPartUnderItsOwnLock) {
  struct Case {
    int owned, expLv;
    bool lifted;
    const char* number;
    bool normal, premium;
    const char* condition;
  };
  const Case cases[] = {
      {0, 1, false, "1번", true, false, ""},                // part 1 has no condition
      {1, 1, false, "2번", false, true, "조건: Lv.10 이상"},  // the lock of part 2, not part 3's
      {1, 10, false, "2번", true, false, ""},
      {2, 1, true, "3번", true, false, ""},                 // lifted by rubies
      {31, 819, false, "32번", false, true, "조건: Lv.820 이상"},
      {32, 1000, false, "", false, false, "모든 파츠를 장착했습니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    GameVar.bupum_index = c.owned;
    GameVar.ZUR_EXP_LV = c.expLv;
    GameVar.limit_force_unlock = {};
    // With 32 owned there is no next lock; the remainder turns the index into 0, where that case
    // writes false, so the write stays inside the table.
    GameVar.limit_force_unlock[c.owned % 32] = c.lifted;
    OpenPanel();
    EXPECT_EQ(Text(panel->tek_num_txt), c.number);
    EXPECT_EQ(panel->normal_offer->activeSelf(), c.normal);
    EXPECT_EQ(panel->premium_offer->activeSelf(), c.premium);
    EXPECT_EQ(Text(panel->tek_condition_txt), c.condition);
    if (c.normal) {
      EXPECT_EQ(Text(panel->tek_normal_price_txt), "X5");
    }
    if (c.premium) {
      EXPECT_EQ(Text(panel->tek_pre_price_txt), "X20");
    }
    // Closed so that the next case opens the panel afresh and its offer is drawn from the new
    // record.
    hub->x_tekbaepop();
  }
}

TEST_F(PartsTest, ThePanelsSendsPayCloseAndSave) {
  struct Case {
    const char* what;
    const char* op;
    int owned, expLv, gem;
    bool waiting;
    const char* message;  // "": sent
    int gemAfter;
  };
  const Case cases[] = {
      {"normal", "Balsong_Nomal", 0, 1, 5, false, "", 0},
      {"premium skips the condition", "Balsong_Pre", 1, 1, 20, false, "", 0},
      {"normal under a lock", "Balsong_Nomal", 1, 1, 100, false, "Reach the required Exp level first", 100},
      {"short of rubies", "Balsong_Pre", 1, 1, 19, false, "Not enough rubies", 19},
      {"a parcel waits", "Balsong_Pre", 1, 1, 100, true, "A parcel is already on its way", 100},
      {"all owned", "Balsong_Pre", 32, 1, 100, false, "All parts are equipped", 100},
      {"the locked offer's button", "Balsong_No", 1, 1, 100, false,
       "Reach the required Exp level first", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameVar.lan = "eng";
    GameVar.bupum_index = c.owned;
    GameVar.ZUR_EXP_LV = c.expLv;
    GameVar.GEM = c.gem;
    GameVar.TEKBE_SHOW = c.waiting;
    // With no parcel waiting, the flags say that the last one was picked up; both set at once
    // would be a damaged record.
    GameVar.TEKBE_EAT = !c.waiting;
    GameVar.limit_force_unlock = {};
    // Empties the message box, so an empty text after the call means that this send raised no
    // refusal.
    hub->ShowMessage(0, "");
    OpenPanel();
    // Called by name instead of pressed, because some cases use an offer that is hidden in their
    // state, such as the normal send under a lock.
    ASSERT_TRUE(panel->call(c.op));
    const bool sent = std::string(c.message).empty();
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(GameVar.GEM, c.gemAfter);
    EXPECT_EQ(GameVar.TEKBE_SHOW, sent || c.waiting);
    EXPECT_EQ(hub->TekbaePop->activeSelf(), !sent);
    if (sent) {
      EXPECT_FALSE(hub->Back->activeSelf());
      // Saved as the list's send saves: a restart finds the parcel waiting.
      GameVar = GameVarRecord{};
      // The loaded record also serves the lock check below, so the premium send must have saved
      // its lift along with the parcel.
      GameVar.Load();
      EXPECT_TRUE(GameVar.TEKBE_SHOW);
      EXPECT_FALSE(GameVar.TEKBE_EAT);
    }
    // The premium send lifts the skipped lock, so the part's row is not covered.
    EXPECT_EQ(GameVar.limit_force_unlock[1], sent && std::string(c.op) == "Balsong_Pre");
    // A refused send leaves the panel open and a sent parcel may leave its pop-up showing; both
    // are put away for the next case.
    hub->x_tekbaepop();
    touch->BupumPop->SetActive(false);
  }
}

TEST_F(PartsTest, TheVanInTheYardOpensThePanelWithoutCountingAnOpening) {
  // The count is compared with its earlier value, so the test does not depend on where it starts.
  const int before = hub->interstitia_num;
  Press("UIManager.tekbaepop");
  EXPECT_TRUE(hub->TekbaePop->activeSelf());
  EXPECT_EQ(hub->interstitia_num, before);
  Press("UIManager.x_tekbaepop");
  EXPECT_FALSE(hub->TekbaePop->activeSelf());
}

}  // namespace
