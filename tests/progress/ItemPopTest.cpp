// The item popup: its slot texts, reinforcing stat items and booster tries on a scripted die.
#include "progress/ItemPop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "engine/Sprite.h"
#include "run/Booster.h"
#include "state/GameVar.h"

namespace {

using itemtest::ItemTest;
using itemtest::NextDrawIs;

// Slots and kinds are numbered differently. Slot s from 1 to 8 shows kind s + 1, with its copies
// in item_num[s + 1], its level in item_lv[s + 1] and its multiplier in item_s_besu; slot 9 shows
// the booster, kind 1. Multipliers are kept in tenths, so 12 reads as x1.2. GangWha() takes the
// kind, not the slot.
class ItemPopTest : public ItemTest {
 protected:
  // Starting values belong in GameVar before this call, as opening writes the slot texts and tints
  // from the record.
  void Open() {
    ASSERT_NO_FATAL_FAILURE(Build());
    Hub("itempop");
    pop = Find<ItemPop>();
    ASSERT_NE(pop, nullptr);
    Sounds();
  }
  zb::SceneObject* Slot(int s) const { return pop->mother->child(std::to_string(s)); }
  std::string Text(int s, const std::string& path) const { return TextAt(Slot(s), path); }
  // Reads the colour of the object at the path itself, not of a child, so the path must name one
  // that carries a sprite.
  zb::Color Tint(int s, const std::string& path) const {
    zb::SceneObject* o = Slot(s)->Find(path);
    return o->GetComponent<zb::Sprite>()->color;
  }
  // The floating results made so far under the effect parent.
  std::vector<std::string> Results() const {
    std::vector<std::string> names;
    // Results on their way out may still hang under the parent; they are left out so that only
    // live ones count.
    for (const auto& c : pop->GangwhaPosision_t->children())
      if (!c->destroyPending()) names.push_back(c->name);
    return names;
  }

  ItemPop* pop = nullptr;
};

// One row of the text table: prepare changes a fresh record, then path is looked up below the slot
// and its label compared with text.
struct SlotText {
  const char* what;
  std::function<void()> prepare;
  int slot;
  const char* path;
  const char* text;
};

// An item not owned reads x0 although its multiplier already stands at 12: the first copy alone
// turns it into x1.2. The booster adds x2 per level, and its count is shown against the 4 pieces a
// try costs.
TEST_F(ItemPopTest, SlotTextsFollowCopiesLevelsAndMultipliers) {
  const std::vector<SlotText> cases = {
      {"not owned", [] {}, 1, "txt", "체력\nx0"},
      {"not owned recovery", [] {}, 4, "txt", "회복력\nx0"},
      {"owned at 12", [] { GameVar.item_num[2] = 1; }, 1, "txt", "체력\nx1.2"},
      {"owned at 13", [] { GameVar.item_num[3] = 1, GameVar.item_2_besu = 13; }, 2, "txt",
       "체력\nx1.3"},
      {"owned at 20", [] { GameVar.item_num[9] = 1, GameVar.item_8_besu = 20; }, 8, "txt",
       "경험치획득량\nx2"},
      {"copies", [] { GameVar.item_num[2] = 3; }, 1, "num", "x3"},
      {"level", [] { GameVar.item_num[6] = 1, GameVar.item_lv[6] = 2; }, 5, "kan/lv", "lv.2"},
      {"booster 0", [] {}, 9, "txt", "스피드\nx0"},
      {"booster 1", [] { GameVar.item_lv[1] = 1; }, 9, "txt", "스피드\nx2"},
      {"booster 2", [] { GameVar.item_lv[1] = 2; }, 9, "txt", "스피드\nx4"},
      {"booster 3", [] { GameVar.item_lv[1] = 3; }, 9, "txt", "스피드\nx6"},
      {"booster 4", [] { GameVar.item_lv[1] = 4; }, 9, "txt", "스피드\nx8"},
      {"booster pieces", [] { GameVar.item_num[1] = 5; }, 9, "num", "5/4"},
      {"booster level", [] { GameVar.item_lv[1] = 2; }, 9, "kan/lv", "2개"},
      {"buttons", [] {}, 1, "enter_b (4)/txt", "강화\n(60%)"},
      {"booster button", [] {}, 9, "enter_b (4)_booster/txt", "추가\n(50%)"},
  };
  for (const SlotText& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Has to run between SetUp(), which would wipe it, and Open(), which reads it.
    c.prepare();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text(c.slot, c.path), c.text);
    EXPECT_EQ(TextAt(&pop->gameObject(), "explain_txt"), "아이템은 뽑기에서 얻을수 있습니다");
    TearDown();
  }
}

// A button is blue when its action can be paid for: a stat item needs 2 copies, as one is kept,
// and the booster 4 pieces. Icons follow something else: owning the item, or for the booster
// having a level.
TEST_F(ItemPopTest, ButtonsAndIconsAreTintedByWhatCanBeDone) {
  GameVar.item_num[2] = 2;  // a spare copy: blue
  GameVar.item_num[3] = 1;  // owned, no spare: grey
  GameVar.item_num[1] = 4;
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Tint(1, "enter_b (4)"), pop->color_blue);
  EXPECT_EQ(Tint(2, "enter_b (4)"), pop->color_red);
  EXPECT_EQ(Tint(1, "kan/img"), pop->color_orin);
  EXPECT_NE(Tint(4, "kan/img"), pop->color_orin) << "an item not owned keeps its dark look";
  EXPECT_EQ(Tint(9, "enter_b (4)_booster"), pop->color_blue);
  EXPECT_NE(Tint(9, "kan/img"), pop->color_orin) << "no booster level yet";

  GameVar.item_num[1] = 3;
  GameVar.item_lv[1] = 1;
  // The record was changed behind the open popup, so the tints must be brought up to date by hand.
  pop->refreshinfo();
  EXPECT_EQ(Tint(9, "enter_b (4)_booster"), pop->color_red);
  EXPECT_EQ(Tint(9, "kan/img"), pop->color_orin);
}

// The die runs from 1 to 100 and a draw up to 60 succeeds, which is the 60% on the button; 60 and,
// in the next test, 61 pin the border from both sides.
TEST_F(ItemPopTest, AReinforcementDrawOf60SucceedsAndUsesACopy) {
  GameVar.item_num[2] = 2;
  GameVar.item_lv[2] = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  // 149 x 1.2 = 178.8, cut to 178. Success moves the multiplier from 12 to 13, and 149 x 1.3 =
  // 193.7 gives the 193 below.
  ASSERT_EQ(GameVar.total_hp, 178);

  NextDrawIs(1, 101, 60);
  ASSERT_TRUE(Press("ItemPop.GangWha", "2"));
  EXPECT_EQ(GameVar.item_1_besu, 13);
  EXPECT_EQ(GameVar.item_lv[2], 2);
  EXPECT_EQ(GameVar.item_num[2], 1);
  EXPECT_EQ(GameVar.total_hp, 193);
  EXPECT_TRUE(Has(Sounds(), "gang_up"));
  EXPECT_EQ(Results(), std::vector<std::string>{"success(Clone)"});
  zb::SceneObject* made = pop->GangwhaPosision_t->children().back().get();
  EXPECT_FLOAT_EQ(made->transform().localPosition.x, -260);
  EXPECT_EQ(Text(1, "txt"), "체력\nx1.3");
  EXPECT_EQ(Text(1, "kan/lv"), "lv.2");
  // The one copy left is the kept one, so the button turns red.
  EXPECT_EQ(Tint(1, "enter_b (4)"), pop->color_red);
}

TEST_F(ItemPopTest, AReinforcementDrawOf61FailsAndStillUsesACopy) {
  GameVar.item_num[8] = 3;
  GameVar.item_lv[8] = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  const float exp = GameVar.total_earn_exp;
  NextDrawIs(1, 101, 61);
  ASSERT_TRUE(Press("ItemPop.GangWha", "8"));
  // Kind 8 has its multiplier in item_7_besu; a failure leaves it and the level alone, but the
  // copy is gone.
  EXPECT_EQ(GameVar.item_7_besu, 12);
  EXPECT_EQ(GameVar.item_lv[8], 1);
  EXPECT_EQ(GameVar.item_num[8], 2);
  EXPECT_EQ(GameVar.total_earn_exp, exp);
  const auto sounds = Sounds();
  EXPECT_TRUE(Has(sounds, "alam"));
  EXPECT_FALSE(Has(sounds, "gang_up"));
  EXPECT_EQ(Results(), std::vector<std::string>{"fail(Clone)"});
}

TEST_F(ItemPopTest, WithoutASpareCopyOrOutsideTheStatItemsOnlyAlarms) {
  GameVar.item_num[2] = 1;
  GameVar.item_num[1] = 9;   // booster pieces are no stat item
  GameVar.item_num[12] = 5;  // a count with no multiplier
  ASSERT_NO_FATAL_FAILURE(Open());
  const GameVarRecord before = GameVar;
  // Kind 2 has a single copy and kind 3 none; the rest are no stat items. Kinds 1 and 12 have
  // copies to spare, so only the range rule can refuse them. That rule must come before the count
  // is read, as -1 would index outside the array.
  for (int sort : {2, 3, 1, 0, -1, 10, 12, 19, 20, 1000}) {
    SCOPED_TRACE(sort);
    pop->GangWha(sort);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"alam"});
    EXPECT_EQ(GameVar.item_num, before.item_num);
    EXPECT_EQ(GameVar.item_lv, before.item_lv);
    EXPECT_EQ(GameVar.item_1_besu, before.item_1_besu);
    EXPECT_TRUE(Results().empty());
  }
}

TEST_F(ItemPopTest, ABoosterDrawOf50AddsALevelThatDoublesSpeedPerLevelAndACanOnTheBike) {
  GameVar.item_num[1] = 7;
  ASSERT_NO_FATAL_FAILURE(Open());
  // A round base makes the factor readable: 100 x 2 x level 1 = 200, and later 100 x 2 x level 3 =
  // 600.
  GameVar.base_speed = 100;
  auto* booster = Find<Booster>();
  ASSERT_NE(booster, nullptr);

  NextDrawIs(1, 101, 50);
  ASSERT_TRUE(Press("ItemPop.chuga"));
  EXPECT_EQ(GameVar.item_lv[1], 1);
  EXPECT_EQ(GameVar.item_num[1], 3) << "7 pieces give one try and leave 3";
  EXPECT_EQ(GameVar.zur_speed_big_total, 200);
  EXPECT_EQ(Message(), "이온부스터 추가성공");
  EXPECT_TRUE(Shown(&booster->gameObject(), "item/1"));
  EXPECT_FALSE(Shown(&booster->gameObject(), "item/2"));
  EXPECT_EQ(Text(9, "txt"), "스피드\nx2");

  // Drops the sounds of the successful try, so the refusal below can be matched as exactly one
  // alarm.
  Sounds();
  pop->chuga();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"alam"}) << "3 pieces are not enough";
  EXPECT_EQ(GameVar.item_num[1], 3);

  // The level is set to 2 by hand, so one more success reaches 3 without playing through the
  // second try.
  GameVar.item_num[1] = 4;
  GameVar.item_lv[1] = 2;
  NextDrawIs(1, 101, 50);
  pop->chuga();
  EXPECT_EQ(GameVar.zur_speed_big_total, 600) << "x 2 x level 3";
  EXPECT_TRUE(Shown(&booster->gameObject(), "item/3"));
}

// One above the border of 50: the try fails, yet its 4 pieces are spent and the level stays 0.
TEST_F(ItemPopTest, ABoosterDrawOf51FailsAndUsesThePieces) {
  GameVar.item_num[1] = 4;
  ASSERT_NO_FATAL_FAILURE(Open());
  NextDrawIs(1, 101, 51);
  pop->chuga();
  EXPECT_EQ(GameVar.item_lv[1], 0);
  EXPECT_EQ(GameVar.item_num[1], 0);
  EXPECT_EQ(Message(), "추가실패");
  EXPECT_TRUE(Has(Sounds(), "alam"));
}

// Six pieces would pay for a try, so only the full level can stop it, and that must be checked
// before the pieces are taken.
TEST_F(ItemPopTest, AFullBoosterKeepsItsPieces) {
  GameVar.item_num[1] = 6;
  GameVar.item_lv[1] = 4;
  ASSERT_NO_FATAL_FAILURE(Open());
  pop->chuga();
  EXPECT_EQ(GameVar.item_num[1], 6);
  EXPECT_EQ(GameVar.item_lv[1], 4);
  EXPECT_EQ(Message(), "부스터는 더이상 추가할수 없습니다");
}

// The popup is never opened here: the booster takes its level from the record as the scene starts,
// so a saved level shows at once. Each effect is a child of its can and is visible only between
// RocketShoot() and RocketEnd().
TEST_F(ItemPopTest, TheBikeShowsOneCanPerBoosterLevelAndTheirExhaustOnTheRocket) {
  GameVar.item_lv[1] = 3;
  ASSERT_NO_FATAL_FAILURE(Build());
  auto* booster = Find<Booster>();
  ASSERT_NE(booster, nullptr);
  zb::SceneObject& o = booster->gameObject();
  EXPECT_EQ((std::vector<bool>{Shown(&o, "item/1"), Shown(&o, "item/2"), Shown(&o, "item/3"),
                               Shown(&o, "item/4")}),
            (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(Shown(&o, "item/1/effect"));
  booster->RocketShoot();
  EXPECT_TRUE(Shown(&o, "item/3/effect"));
  booster->RocketEnd();
  EXPECT_FALSE(Shown(&o, "item/3/effect"));
}

// Open() is left out on purpose, so the popup has not been shown when the operation runs; it must
// still find its slots and write their texts. The local pop stands in for the fixture's pointer,
// which only Open() sets.
TEST_F(ItemPopTest, ItsOperationsWorkBeforeThePopupWasEverShown) {
  GameVar.item_num[4] = 2;
  ASSERT_NO_FATAL_FAILURE(Build());
  auto* pop = Find<ItemPop>();
  ASSERT_NE(pop, nullptr);
  NextDrawIs(1, 101, 1);
  std::string error;
  EXPECT_TRUE(pop->call("GangWha", {"4"}, nullptr, &error)) << error;
  EXPECT_EQ(GameVar.item_3_besu, 13);
  EXPECT_EQ(GameVar.item_num[4], 1);
  EXPECT_EQ(TextAt(pop->mother, "3/txt"), "회복력\nx1.3");
}

}  // namespace
