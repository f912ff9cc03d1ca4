// The item draw: the drawing rule by statistics on a seed, paid and free draws settled at once,
// the reveal's schedule, and no second draw while one is revealed.
#include "progress/GachaBG.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "engine/Sprite.h"
#include "state/GameVar.h"

namespace {

using itemtest::ItemTest;
using itemtest::NextDrawIs;

// Checks that a draw picks kinds 1 to 9 evenly and gives no 0. With 90000 draws each kind is due
// 10000 times and the 5% margin allows 500 either way; chance alone spreads a count by about 94,
// so a fair rule passes easily and a skewed one shows. A plain TEST has no fixture to renew the
// global record, so the body clears it first and last.
TEST(ItemDrawTest, EachKindComesUpAboutOneTimeInNine) {
  GameVar = GameVarRecord{};
  zb::rng().seed(7);
  constexpr int kDraws = 90000;
  std::array<int, 10> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen[GachaBG::DrawItem()];
  EXPECT_EQ(seen[0], 0);
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(seen[k], kDraws / 9, kDraws / 9 * 0.05) << k;
  // DrawItem() books the copy in the record itself; the caller only learns the kind.
  EXPECT_EQ(GameVar.item_num[5], seen[5]);
  GameVar = GameVarRecord{};
}

TEST(ItemDrawTest, AFullBoosterIsNeverDrawnAndTheOthersComeUpOneTimeInEight) {
  GameVar = GameVarRecord{};
  // Level 4 is a full booster, which takes kind 1 out of the draw: 80000 draws over the eight
  // kinds left give 10000 each.
  GameVar.item_lv[1] = 4;
  zb::rng().seed(8);
  constexpr int kDraws = 80000;
  std::array<int, 10> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen[GachaBG::DrawItem()];
  EXPECT_EQ(seen[1], 0);
  for (int k = 2; k <= 9; ++k) EXPECT_NEAR(seen[k], kDraws / 8, kDraws / 8 * 0.05) << k;
  GameVar = GameVarRecord{};
}

TEST(ItemDrawTest, AFirstCopySetsLevelOneAndABoosterPieceNoLevel) {
  GameVar = GameVarRecord{};
  zb::rng().seed(3);
  std::array<int, 10> firstLevel{};
  // 200 draws make a missing kind next to impossible (about 5 in 10 billion). A kind that did not
  // come up would keep firstLevel 0 and fail below.
  for (int i = 0; i < 200; ++i) {
    const int k = GachaBG::DrawItem();
    // The count is 1 only just after a kind's first copy, so the level is caught here, before the
    // next statement overwrites it.
    if (GameVar.item_num[k] == 1) firstLevel[k] = GameVar.item_lv[k];
    if (k != 1) GameVar.item_lv[k] = 7;  // a reinforced level stays as it is at the next copy
  }
  EXPECT_EQ(GameVar.item_lv[1], 0);
  for (int k = 2; k <= 9; ++k) {
    EXPECT_EQ(firstLevel[k], 1) << k;
    EXPECT_EQ(GameVar.item_lv[k], 7) << k;
  }
  GameVar = GameVarRecord{};
}

// Tests put rubies into GameVar, call Open(), then act through Press() or call the operation
// directly. The choice is on bg_1, a single draw is revealed on bg_2 and eleven draws on bg_3.
class GachaTest : public ItemTest {
 protected:
  // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop before using a null draw.
  void Open() {
    ASSERT_NO_FATAL_FAILURE(Build());
    Hub("gachapop");
    draw = Find<GachaBG>();
    ASSERT_NE(draw, nullptr);
    // Reading the sounds also empties the record, so tests hear nothing of the opening.
    Sounds();
  }
  // Counts copies, not kinds: two draws of the same kind add 2.
  int ItemsOwned() const {
    return std::accumulate(GameVar.item_num.begin(), GameVar.item_num.end(), 0);
  }
  // A slot on a hidden page counts as not shown, since its parents must be active too.
  bool SlotShown(int i) const { return Shown(draw->item_3_t, std::to_string(i) + "/img"); }
  std::string SlotPicture(int i) const {
    return draw->item_3_t->Find(std::to_string(i) + "/img")->GetComponent<zb::Sprite>()->sprite;
  }

  GachaBG* draw = nullptr;
};

TEST_F(GachaTest, OpeningShowsTheChoiceWithItsTitles) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
  EXPECT_FALSE(draw->bg_2_obj->activeSelf());
  EXPECT_FALSE(draw->bg_3_obj->activeSelf());
  EXPECT_TRUE(draw->gacha_x->activeInHierarchy());
  EXPECT_EQ(draw->title_txt->text, "아이템 뽑기");
  EXPECT_EQ(draw->title_1_txt->text, "무료 뽑기");
  EXPECT_EQ(draw->title_2_txt->text, "1회 뽑기");
  EXPECT_EQ(draw->title_3_txt->text, "11회 뽑기");
  hub->SetTranslate_UI();
  EXPECT_EQ(draw->title_txt->text, "아이템 뽑기") << "the hub leaves a finished popup's title";
}

// Both amounts lie one ruby under the price: 199 against 200 for eleven draws, 19 against 20 for
// one.
TEST_F(GachaTest, TooFewRubiesDrawNothing) {
  GameVar.GEM = 199;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Press("GachaBG.gacha_3"));
  EXPECT_EQ(GameVar.GEM, 199);
  EXPECT_EQ(Message(), "루비가 부족합니다");
  GameVar.GEM = 19;
  // Called without a button, so the refusal has to come from the operation itself.
  draw->gacha_2();
  EXPECT_EQ(GameVar.GEM, 19);
  EXPECT_EQ(ItemsOwned(), 0);
  EXPECT_EQ(GameVar.GACHA_NUM, 0);
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
}

TEST_F(GachaTest, OnePaidDrawIsSettledAtOnceAndRevealedAfterTheShake) {
  GameVar.GEM = 25;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Press("GachaBG.gacha_2"));
  // Paid and settled in one step, before the box opens.
  EXPECT_EQ(GameVar.GEM, 5);
  EXPECT_EQ(ItemsOwned(), 1);
  EXPECT_EQ(GameVar.GACHA_NUM, 1);
  // On a fresh record the kind in ran must have exactly one copy, which ties the picture shown
  // later to what was booked.
  EXPECT_EQ(GameVar.item_num[draw->ran], 1);
  EXPECT_EQ(hub->gem_txt->text, "5");
  EXPECT_FALSE(draw->gacha_x->activeSelf());
  EXPECT_TRUE(draw->bg_2_obj->activeInHierarchy());
  const auto first = Sounds();
  EXPECT_TRUE(Has(first, "button"));
  EXPECT_TRUE(Has(first, "shake"));

  zb::SceneObject* item = draw->item_t->child("item");
  // Checks stand a few frames on either side of each moment, because summed frame times may land a
  // frame off: 88 and 91 around 90 for the box, 99 and 103 around 102 for the end button.
  Frames(88);  // the box opens 1.5 s (90 frames) after the press
  EXPECT_FALSE(item->activeSelf());
  EXPECT_TRUE(draw->Revealing());
  Frames(3);  // 91
  EXPECT_TRUE(item->activeSelf());
  EXPECT_FALSE(draw->item_t->child("obj_?")->activeSelf());
  EXPECT_EQ(item->GetComponent<zb::Sprite>()->sprite,
            "item_" + std::to_string(draw->ran) + "_sprite");
  EXPECT_TRUE(Has(Sounds(), "gang_up"));
  Frames(8);  // 99: the end button comes 0.2 s (12 frames) after the result
  EXPECT_FALSE(draw->gacha_end_btn->activeSelf());
  Frames(4);  // 103
  EXPECT_TRUE(draw->gacha_end_btn->activeSelf());
  EXPECT_FALSE(draw->Revealing());

  ASSERT_TRUE(Press("GachaBG.gacha_1_2_ok"));
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
  EXPECT_TRUE(draw->gacha_x->activeSelf());
  // Leaving the result must also close the box, or the next reveal would start with an item
  // already showing.
  EXPECT_FALSE(item->activeSelf());
  EXPECT_TRUE(draw->item_t->child("obj_?")->activeSelf());
}

TEST_F(GachaTest, ElevenDrawsAreSettledAtOnceAndShownOneByOneFromTheShakesEnd) {
  GameVar.GEM = 400;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Press("GachaBG.gacha_3"));
  EXPECT_EQ(GameVar.GEM, 200);
  EXPECT_EQ(ItemsOwned(), 11);
  EXPECT_EQ(GameVar.GACHA_NUM, 11);
  // Slot i shows at 1.5 s + 0.1 s x (i - 1) after the press (90 + 6 (i - 1) frames), the end
  // button with the last; a frame either way for the sums of frame times.
  Frames(88);
  EXPECT_FALSE(SlotShown(1));
  Frames(3);  // 91
  EXPECT_TRUE(SlotShown(1));
  EXPECT_FALSE(SlotShown(2));
  Frames(3);  // 94
  EXPECT_FALSE(SlotShown(2));
  Frames(4);  // 98
  EXPECT_TRUE(SlotShown(2));
  // Slot 10 is due at 90 + 6 x 9 = 144, between the checks at 142 and 146; slot 11 is due at 150,
  // seen at 152.
  Frames(44);  // 142
  EXPECT_FALSE(SlotShown(10));
  Frames(4);  // 146
  EXPECT_TRUE(SlotShown(10));
  EXPECT_FALSE(SlotShown(11));
  EXPECT_FALSE(draw->gacha_end_btn_1->activeSelf());
  Frames(6);  // 152
  EXPECT_TRUE(SlotShown(11));
  EXPECT_TRUE(draw->gacha_end_btn_1->activeSelf());
  int gachaSounds = 0;
  for (const auto& s : Sounds()) gachaSounds += s == "gacha";
  EXPECT_EQ(gachaSounds, 11);
  // What the slots show is what was drawn.
  std::array<int, 10> shown{};
  // The kind is read from the picture's name: in "item_4_sprite" character 5 is '4'. One digit is
  // enough, as kinds end at 9.
  for (int i = 1; i <= 11; ++i) ++shown[SlotPicture(i)[5] - '0'];
  // Must come before the repeat below, which adds eleven more copies to item_num.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(shown[k], GameVar.item_num[k]) << k;

  ASSERT_TRUE(Press("GachaBG.gacha_2_2_re"));
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_EQ(GameVar.GACHA_NUM, 22);
  EXPECT_FALSE(SlotShown(1)) << "the slots closed again";
  EXPECT_FALSE(draw->gacha_end_btn_1->activeSelf());
  // The last slot is due at 1.5 + 10 x 0.1 = 2.5 s; only then is the end button there to press.
  Wait(2.6);
  ASSERT_TRUE(Press("GachaBG.gacha_2_2_ok"));
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
  EXPECT_FALSE(draw->bg_3_obj->activeSelf());
}

// After the first 200 rubies 800 remain and a video is ready, so neither price nor loading can
// explain a refusal: only the running reveal can.
TEST_F(GachaTest, NothingElseIsPaidOrDrawnWhileARevealRuns) {
  GameVar.GEM = 1000;
  ASSERT_NO_FATAL_FAILURE(Open());
  ads.loaded = true;
  draw->gacha_3();
  Wait(0.5);
  const int gem = GameVar.GEM;
  const int drawn = GameVar.GACHA_NUM;
  for (const char* op : {"gacha_2", "gacha_1_2_re", "gacha_3", "gacha_2_2_re", "gacha_1"}) {
    SCOPED_TRACE(op);
    // A refused operation still returns true, as call() found and ran it; the refusal shows only
    // in the unchanged record.
    EXPECT_TRUE(draw->call(op));
    EXPECT_EQ(GameVar.GEM, gem);
    EXPECT_EQ(GameVar.GACHA_NUM, drawn);
  }
  // VideoAds fills earned only when a video is shown.
  EXPECT_FALSE(ads.earned) << "no video was asked for";
  Wait(2.2);
  EXPECT_TRUE(draw->gacha_end_btn_1->activeSelf());
  EXPECT_EQ(ItemsOwned(), 11);
}

TEST_F(GachaTest, AFreeDrawWithoutAVideoSaysSoAndDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Press("GachaBG.gacha_1"));
  EXPECT_EQ(Message(), "로딩중입니다");
  EXPECT_EQ(ItemsOwned(), 0);
  EXPECT_EQ(GameVar.GACHA_NUM, 0);
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
}

TEST_F(GachaTest, AFreeDrawIsSettledWhenItsVideoIsWatched) {
  GameVar.GEM = 7;
  ASSERT_NO_FATAL_FAILURE(Open());
  ads.loaded = true;
  ASSERT_TRUE(Press("GachaBG.gacha_1"));
  EXPECT_EQ(GameVar.ads_sort, 9);
  EXPECT_EQ(ItemsOwned(), 0) << "nothing before the video ends";
  ads.Finish();
  EXPECT_EQ(ItemsOwned(), 1);
  EXPECT_EQ(GameVar.GACHA_NUM, 1);
  EXPECT_EQ(GameVar.GEM, 7);
  EXPECT_EQ(GameVar.ADS_SEE_NUM, 0) << "the draw's video is no offer of the ad popup";
  EXPECT_TRUE(draw->bg_2_obj->activeInHierarchy());
  // 1.8 s covers the 1.5 s shake and the 0.2 s until the end button.
  Wait(1.8);
  EXPECT_TRUE(draw->gacha_end_btn->activeSelf());
}

TEST_F(GachaTest, AFreeDrawGrantedDuringARevealIsSettledAllTheSame) {
  GameVar.GEM = 20;
  ASSERT_NO_FATAL_FAILURE(Open());
  ads.loaded = true;
  draw->gacha_1();  // the video plays...
  draw->gacha_2();  // ...and a paid draw starts meanwhile (a slow service)
  Wait(0.5);
  ads.Finish();
  EXPECT_EQ(ItemsOwned(), 2);
  EXPECT_EQ(GameVar.GACHA_NUM, 2);
  // 2.0 s have now passed since the paid draw, enough for its 1.7 s reveal. Had the grant at 0.5 s
  // started the reveal anew, it would end only at 2.2 s and the checks below would fail.
  Wait(1.5);
  EXPECT_TRUE(draw->gacha_end_btn->activeSelf());
  EXPECT_FALSE(draw->Revealing());
}

TEST_F(GachaTest, TheDrawRaisesTheTotalsOfWhatCameOut) {
  GameVar.GEM = 20;
  ASSERT_NO_FATAL_FAILURE(Open());
  // The upper bound is exclusive, so the range covers kinds 1 to 9. 149 x 1.2 = 178.8, and the
  // total drops the fraction: 178.
  NextDrawIs(1, 10, 2);  // the cat: HP 149 x 1.2
  draw->gacha_2();
  EXPECT_EQ(draw->ran, 2);
  EXPECT_EQ(GameVar.item_lv[2], 1);
  EXPECT_EQ(GameVar.total_hp, 178);
}

TEST_F(GachaTest, ClosingDuringARevealLeavesADrawScreenReadyForTheNext) {
  GameVar.GEM = 40;
  ASSERT_NO_FATAL_FAILURE(Open());
  draw->gacha_2();
  Wait(1.6);  // the result shows, its end button not yet
  hub->GachaPop->SetActive(false);
  hub->GachaPop->SetActive(true);
  EXPECT_FALSE(draw->Revealing());
  EXPECT_TRUE(draw->bg_1_obj->activeInHierarchy());
  EXPECT_FALSE(draw->item_t->child("item")->activeSelf());
  EXPECT_TRUE(draw->item_t->child("obj_?")->activeSelf()) << "the box is closed again";
  // A reveal still marked as running would refuse this draw, so the second 20 rubies gone prove
  // that closing ended it.
  draw->gacha_2();
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_EQ(GameVar.GACHA_NUM, 2);
}

}  // namespace
