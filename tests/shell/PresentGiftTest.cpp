// The floating gift, the coupon-gift popup and the ending picture, in the real HUD.
#include "shell/HubFixture.h"

#include "BuildSettings.h"
#include "engine/Button.h"

namespace {

using hubtest::HubTest;

// Builds the hub with the tutorial behind it, so that the sounds a test collects belong to the
// gift alone.
class GiftTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    GameVar.ZUR_SPEED_LV = GameVar.TUTO_LIMIT;  // past the tutorial: no pointer sound among the gift's
    Build();
  }
  // Calls the paying method by its bound name with the number as text. The check covers only that
  // the call was carried out: it also succeeds when no gift waits and nothing is paid.
  void Pay(int ii) {
    std::string error;
    EXPECT_TRUE(hub->call("get_prrent_rubi", {std::to_string(ii)}, nullptr, &error)) << error;
  }
};

TEST_F(GiftTest, AGiftBoxEveryTwoHundredSecondsOnceAtATime) {
  Wait(199);
  EXPECT_FALSE(Shown(hub->Present));
  Wait(1.5);
  EXPECT_TRUE(Shown(hub->Present));
  // Sounds() hands over what was played since it was last asked and empties the list, which is why
  // the later check can expect nothing.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"present"});
  Run("Present_Invoke");  // the box is up: no second timer
  Wait(200);
  EXPECT_TRUE(Sounds().empty());
  // The real box is a button over the yard.
  ASSERT_EQ(scene.findButtons("UIManager", "Click_Present").size(), 1u);
}

TEST_F(GiftTest, TakingPaysTenAndTheNextGiftComesTwoHundredSecondsLater) {
  // Running the timer's method directly puts the box up at once, without the 200 seconds.
  Run("present");
  Run("Click_Present");
  EXPECT_FALSE(Shown(hub->Present));
  EXPECT_TRUE(Shown(hub->Present_Con));
  EXPECT_TRUE(Shown(hub->Back_dark));
  EXPECT_EQ(TextOf(hub->Present_Con->Find("con")), "루비:10개");
  Run("Present_get_1");
  EXPECT_EQ(GameVar.GEM, 10);
  EXPECT_EQ(TextOf(hub->MessageObj), "루비 10개 획득");
  EXPECT_FALSE(Shown(hub->Present_Con));
  EXPECT_FALSE(Shown(hub->Back_dark));
  // Taking the gift has to start the timer again; without this pending call no further box would
  // come.
  EXPECT_TRUE(hub->IsInvoking("present"));
}

TEST_F(GiftTest, AGiftPaysOnceWhateverAsksAgain) {
  Pay(3);  // no gift waits yet
  EXPECT_EQ(GameVar.GEM, 0);
  Run("present");
  Run("Click_Present");
  Pay(3);  // the video's grant: four times
  Pay(3);  // a service repeating itself
  Pay(1);
  // One grant of four times ten. A second payment from either repeated call would push the total
  // past 40.
  EXPECT_EQ(GameVar.GEM, 40);
  EXPECT_EQ(TextOf(hub->MessageObj), "루비 40개 획득");
}

TEST_F(GiftTest, WithoutAVideoTheVideoButtonSaysLoadingAndThePanelStays) {
  Run("present");
  Run("Click_Present");
  Run("Present_get_3");
  EXPECT_EQ(TextOf(hub->MessageObj), "로딩중입니다");
  EXPECT_TRUE(Shown(hub->Present_Con));
  // The gift is neither paid nor used up, so the player can still take the plain ten rubies from
  // the open panel.
  EXPECT_EQ(GameVar.GEM, 0);
}

TEST_F(GiftTest, TheBoxFloatsOverTheYardOnlyAndWaitsThroughAChallenge) {
  Run("present");
  hub->Enter_Race_Place(1);
  EXPECT_FALSE(Shown(hub->Present)) << "no gift to tap in the middle of a race";
  // Nothing runs "present" again here, so the box can only reappear if the hub remembered the
  // waiting gift during the race.
  hub->Enter_Madang_Place();
  EXPECT_TRUE(Shown(hub->Present)) << "the gift that came is still there at home";
}

TEST_F(GiftTest, HidingAndCancelling) {
  Run("present");
  Run("shhhhhh");
  EXPECT_FALSE(Shown(hub->Present));
  // Hiding the box and stopping the timer are separate steps; after this one no call of "present"
  // is pending.
  Run("Present_Invoke_Cancel");
  EXPECT_FALSE(hub->IsInvoking("present"));
}

TEST_F(GiftTest, TheEndingShowsOnceWhenTheLastTierIsWon) {
  Run("CheckEnding");
  EXPECT_FALSE(Shown(hub->Ending));
  GameVar.GAME_COMPLETE = true;
  // The first check did nothing because the game was not complete. This one shows the picture and
  // sets SHOW_ENDING, which keeps the last check below from showing it again.
  Run("CheckEnding");
  EXPECT_TRUE(Shown(hub->Ending));
  EXPECT_TRUE(GameVar.SHOW_ENDING);
  EXPECT_EQ(TextOf(hub->Ending->Find("panel/caption")),
            "축하합니다!\n자전거 대마왕이 되어\n집으로 돌아왔어요!");
  auto buttons = scene.findButtons("UIManager", "x_ending");
  ASSERT_EQ(buttons.size(), 1u);
  buttons[0]->Click();
  EXPECT_FALSE(Shown(hub->Ending));
  // The default of -1 tells a value that was never saved from a saved 0.
  EXPECT_EQ(zb::Tagged().getInt("SHOW_ENDING", -1), 1);  // saved
  Run("CheckEnding");
  EXPECT_FALSE(Shown(hub->Ending));
}

TEST_F(GiftTest, TheCouponGiftPopupGivesTheGiftCode) {
  for (const char* lan : {"kor", "eng", "jap"}) {
    GameVar.lan = lan;
    // Switching off first makes each pass a fresh showing in the new language, even if the popup
    // is still up from the pass before.
    hub->PresentPop->SetActive(false);
    hub->PresentPop->SetActive(true);
    const std::string text = TextOf(hub->PresentPop->Find("txt"));
    EXPECT_NE(text.find(build_settings::kCouponGiftCode), std::string::npos) << lan << ": " << text;
    // Two line breaks mean three lines of text in each language.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << lan;
  }
  Run("PresentPop_ok");
  EXPECT_FALSE(Shown(hub->PresentPop));
}

}  // namespace
