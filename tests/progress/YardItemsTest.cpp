// The yard display of owned items and hired friends, the dog's bark, and the catch popup.
#include "progress/ItemManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "engine/Label.h"
#include "progress/GetPop.h"
#include "state/GameVar.h"

namespace {

using itemtest::ItemTest;

// Adds two ways of looking at the yard: which of its children are switched on, and how often the
// dog was heard.
class YardTest : public ItemTest {
 protected:
  // Looks at direct children and at their own switch only, so the answer does not depend on
  // whether the yard itself is visible. A set makes the order of the children irrelevant.
  std::set<std::string> ShownChildren() const {
    std::set<std::string> names;
    for (const auto& c : Find<ItemManager>()->gameObject().children())
      if (c->activeSelf()) names.insert(c->name);
    return names;
  }
  // Reading Sounds() empties it, so each call counts the barks since the last one and drops the
  // other sounds of that time.
  int Barks() {
    int n = 0;
    for (const auto& s : Sounds()) n += s == "dog";
    return n;
  }
};

TEST_F(YardTest, OwnedItemsAndHiredFriendsAreShownWhenTheYardShows) {
  GameVar.item_num[2] = 1;  // cat
  GameVar.item_num[7] = 3;  // orchid
  GameVar.item_num[1] = 4;  // booster pieces have no yard object
  GameVar.FR_2 = true;
  ASSERT_NO_FATAL_FAILURE(Build());
  EXPECT_EQ(ShownChildren(), (std::set<std::string>{"nan", "cat", "fr_2_obj"}));
  EXPECT_EQ(hub->aItemManager, &Find<ItemManager>()->gameObject()) << "found by its tag";
}

TEST_F(YardTest, ADrawOrAHireShowsUpWhenItsPopupCloses) {
  ASSERT_NO_FATAL_FAILURE(Build());
  EXPECT_TRUE(ShownChildren().empty());
  Hub("gachapop");
  GameVar.item_num[9] = 1;
  GameVar.FR_1 = true;
  // Closing this popup refreshes the items but not the friends: the hired friend appears only
  // after SetFr below.
  Hub("x_gachapop");
  EXPECT_EQ(ShownChildren(), (std::set<std::string>{"trash"}));
  Find<ItemManager>()->SetFr();
  EXPECT_EQ(ShownChildren(), (std::set<std::string>{"trash", "fr_1_obj"}));
  // Both are taken away again. SetFr hides a friend who is no longer hired, whereas SetItems only
  // ever switches things on.
  GameVar.FR_1 = false;
  GameVar.item_num[9] = 0;
  auto* yard = Find<ItemManager>();
  yard->SetItems();
  yard->SetFr();
  EXPECT_EQ(ShownChildren(), (std::set<std::string>{"trash"})) << "an item once shown stays";
}

// The timer ticks at 30, 80, 130 and 180 s. The tick at 130 s falls while the player is away: it
// is silent, but the timer goes on.
TEST_F(YardTest, TheDogBarksAfter30SecondsThenEvery50WhileHome) {
  GameVar.item_num[4] = 1;
  ASSERT_NO_FATAL_FAILURE(Build());  // the yard showed at 0.3 s... well, at its first frame
  Wait(29.5);
  EXPECT_EQ(Barks(), 0);
  Wait(0.5);
  EXPECT_EQ(Barks(), 1);
  Wait(49.5);
  EXPECT_EQ(Barks(), 0);
  Wait(0.5);
  EXPECT_EQ(Barks(), 1);
  GameVar.place = "speed";
  Wait(50);
  EXPECT_EQ(Barks(), 0) << "away from home";
  // Showing the yard again starts no second timer.
  zb::SceneObject& yard = Find<ItemManager>()->gameObject();
  // Hidden and shown at 130 s. A second timer started here would bark at 160 s as well, and the
  // last count would be 2 instead of 1.
  yard.SetActive(false);
  yard.SetActive(true);
  GameVar.place = "madang";
  Wait(50);
  EXPECT_EQ(Barks(), 1);
}

TEST_F(YardTest, NoDogNoBark) {
  ASSERT_NO_FATAL_FAILURE(Build());
  // Long enough for the ticks at 30 and at 80 s.
  Wait(90);
  EXPECT_EQ(Barks(), 0);
}

// The sort is both the argument of SetSort and the name of the child that must be shown.
struct CatchCase {
  const char* sort;
  const char* text;
};

TEST_F(YardTest, TheCatchPopupShowsWhatWasCaught) {
  ASSERT_NO_FATAL_FAILURE(Build());
  auto* pop = Find<GetPop>();
  ASSERT_NE(pop, nullptr);
  const std::vector<CatchCase> cases = {
      {"fish", "물고기를 낚았습니다. 축하합니다."},
      {"shoes", "썩은신발을 낚았습니다.ㅜㅜ"},
      {"shit", "똥을 낚았습니다. ㅜㅜ"},
  };
  for (const CatchCase& c : cases) {
    SCOPED_TRACE(c.sort);
    // The ok button hid the popup in the round before, so each round shows it again.
    pop->gameObject().SetActive(true);
    pop->SetSort(c.sort);
    for (const char* child : {"fish", "shoes", "shit"})
      EXPECT_EQ(pop->gameObject().child(child)->activeSelf(), std::string(child) == c.sort) << child;
    EXPECT_EQ(pop->txt->text, c.text);
    // Throws away what has played so far, so that the check below hears only the ok button.
    Sounds();
    ASSERT_TRUE(Press("GetPop.ok"));
    EXPECT_FALSE(pop->gameObject().activeSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button"}));
  }
  pop->gameObject().SetActive(true);
  // A sort that the popup does not know must leave all three pictures hidden, including the one
  // from the last round.
  pop->SetSort("boot");
  for (const char* child : {"fish", "shoes", "shit"})
    EXPECT_FALSE(pop->gameObject().child(child)->activeSelf()) << child;
  EXPECT_EQ(TextAt(&pop->gameObject(), "enter_b (5)/txt"), "확인");
}

}  // namespace

namespace {

using itemtest::ItemTest;

class YardRootTest : public ItemTest {};

// The yard is hung under a moving layer, and after one frame it must be back at the very world
// position it had before.
TEST_F(YardRootTest, TheYardsThingsStandStillWhileTheirLayerRollsAndShowWithTheYard) {
  ASSERT_NO_FATAL_FAILURE(Build());
  zb::SceneObject* layer = scene.createObject("Layer");
  zb::SceneObject& yard = Find<ItemManager>()->gameObject();
  const zb::Vec3 before = yard.transform().position();
  yard.setParent(layer);
  layer->transform().localPosition = {-1200, 816, 269};
  Frames(1);
  EXPECT_EQ(yard.transform().position(), before);

  // Away from home the layer hides; an item drawn meanwhile shows on the way back.
  layer->SetActive(false);
  GameVar.item_num[8] = 1;
  // No frame runs before the check, so the item has to be switched on by the showing itself.
  layer->SetActive(true);
  EXPECT_TRUE(yard.child("stick")->activeSelf());
}

}  // namespace
