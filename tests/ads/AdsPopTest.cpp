// The ad popup: its four offers, the time left on each button, and what a press does.
#include "ads/AdsFixture.h"
#include "ads/AdsPop.h"
#include "engine/Sprite.h"

using adstest::AdsTest;

TEST(CountdownText, MinutesThenTwoDigitSeconds) {
  struct Case {
    int m, s;
    const char* text;
  };
  // Seconds are padded to two digits and minutes are not. With nothing left the text is empty
  // rather than "0 : 00".
  for (Case c : {Case{1, 5, "1 : 05"}, Case{1, 0, "1 : 00"}, Case{4, 5, "4 : 05"}, Case{10, 0, "10 : 00"},
                 Case{0, 59, "0 : 59"}, Case{0, 0, ""}})
    EXPECT_EQ(AdsManager::CountdownText(c.m, c.s), c.text) << c.m << ":" << c.s;
}

class AdsPopTest : public AdsTest {
 protected:
  // Call Build first, because hub is null before it.
  void Open() {
    hub->adspop();
    pop = scene.FindObjectOfType<AdsPop>(true);
    ASSERT_TRUE(pop && pop->gameObject().activeInHierarchy());
  }
  AdsPop* pop = nullptr;
};

TEST_F(AdsPopTest, OpeningWritesTheOffersAndEachSlotsTimeLeft) {
  Build();
  // One value per kind of label: 65 s is 1 minute and 5 seconds, giving "1 : 05", and 60 s gives
  // "1 : 00". Zero and a negative time both count as ready and show the offer to watch.
  GameVar.ads_1_time = 65;
  GameVar.ads_2_time = 60;
  GameVar.ads_3_time = 0;
  GameVar.ads_4_time = -3;
  Open();
  EXPECT_EQ(pop->title_1_txt->text, "랜덤루비");
  EXPECT_EQ(pop->title_4_exp_txt->text, "5분간 골드,경험치 획득량 2배");
  EXPECT_EQ(pop->timer_1_txt->text, "1 : 05");
  EXPECT_EQ(pop->timer_2_txt->text, "1 : 00");
  EXPECT_EQ(pop->timer_3_txt->text, "광고보기");
  EXPECT_EQ(pop->timer_4_txt->text, "광고보기");
  EXPECT_EQ(pop->btn_img_1->color, pop->color_change);
  EXPECT_EQ(pop->btn_img_3->color, pop->color_orin);
}

TEST_F(AdsPopTest, AnOpenPopupFollowsTheCountdownToItsEnd) {
  primary.fill = true;
  Build();
  Open();
  pop->Btn_4();
  primary.End(zb::ShowCompletion::Completed);
  EXPECT_EQ(pop->timer_4_txt->text, "5 : 00");
  EXPECT_EQ(pop->btn_img_4->color, pop->color_change);
  Wait(1.0);
  EXPECT_EQ(pop->timer_4_txt->text, "4 : 59");
  // With the second waited above this makes 300.1 s, just past the 300 s cool-down, so the last
  // tick has run and the button is back to its ready look.
  Wait(299.1);
  EXPECT_EQ(pop->timer_4_txt->text, "광고보기");
  EXPECT_EQ(pop->btn_img_4->color, pop->color_orin);
}

TEST_F(AdsPopTest, ACoolingSlotOnlyBeeps) {
  Build();
  Open();
  // Set after opening, so the press has to check the current time left and not what the popup
  // found when it opened.
  GameVar.ads_1_time = 30;
  audio.played.clear();
  pop->Btn_1();
  EXPECT_EQ(audio.played, std::vector<std::string>{"alam"});
  EXPECT_EQ(primary.shows + secondary.shows, 0);
  EXPECT_EQ(Message(), "");
}

// CYPAN_2 or CYPAN_3 alone refuses the offer with a message and no video, while CYPAN_4 alone lets
// it through to exactly one show.
TEST_F(AdsPopTest, AutoRunIsRefusedWhileAStandBringsItsOwnButton) {
  struct Case {
    bool cypan2, cypan3, cypan4;
    bool refused;
  };
  for (Case c : {Case{true, false, false, true}, Case{false, true, false, true}, Case{false, false, true, false}}) {
    // Each row gets a fresh game. The test framework also calls SetUp before the body and TearDown
    // after it, so both run twice in a row at the ends of the loop and have to tolerate that.
    SetUp();
    Build();
    Open();
    GameVar.CYPAN_2 = c.cypan2;
    GameVar.CYPAN_3 = c.cypan3;
    GameVar.CYPAN_4 = c.cypan4;
    pop->Btn_2();
    EXPECT_EQ(Message(), c.refused ? "이미 자동달리기 버튼이 있습니다" : "") << c.cypan2 << c.cypan3 << c.cypan4;
    EXPECT_EQ(primary.shows + secondary.shows, c.refused ? 0 : 1);
    TearDown();
  }
}
