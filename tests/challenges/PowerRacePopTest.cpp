// The power popup on the real game scene: its rows through the label arrays, their locks, and
// entering a load.
#include "challenges/PowerRacePop.h"

#include <gtest/gtest.h>

#include "PlaceFixture.h"

namespace placetest {
namespace {

// Cases that loop run SetUp, Build, Open and TearDown themselves, so state set for one case does
// not reach the next. Build must come before Open, which goes through hub.
class PowerRacePopTest : public PlaceTest {
 protected:
  // An ASSERT here leaves Open but not the calling test, so after a failure the caller runs on
  // with whatever pop holds.
  void Open() {
    hub->powerpop();
    pop = hub->PowerRacePop->GetComponent<PowerRacePop>();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(Shown(hub->PowerRacePop));
  }
  static std::string Text(const zb::Label* label) { return label ? label->text : "<none>"; }
  bool Locked(int r) const { return pop->scroll_t->child(std::to_string(r))->child("limit")->activeSelf(); }
  PowerRacePop* pop = nullptr;
};

// Row r stands for load r + 1: the record is stored at power_record[17] and is expected on row 16,
// while rows 1 and 23 stay blank.
TEST_F(PowerRacePopTest, RowsShowTheLoadItsRewardAndItsRecord) {
  struct Case {
    const char* lan;
    int row;
    const char* name;
    const char* gold;
    const char* exp;
    const char* record;
  } cases[] = {
      {"kor", 1, "돌맹이(1kg)", "+250", "+20", ""},
      {"kor", 16, "UFO(1,00O톤)", "+10조", "+245", "record:7.25"},
      {"kor", 23, "행성(?\?톤)", "+800조", "+350", ""},
      {"eng", 1, "Stone(1kg)", "+250<color=#FF0000></color>", "+20", ""},
      {"eng", 16, "UFO(1 kt)", "+10<color=#FF0000>C</color>", "+245", "record:7.25"},
      {"eng", 23, "Planet(?\?)", "+800<color=#FF0000>C</color>", "+350", ""},
  };
  // Language and record are set between SetUp and Build, so the scene wakes with them in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lan) + " row " + std::to_string(c.row));
    SetUp();
    GameVar.lan = c.lan;
    GameVar.power_record[17] = 7.25f;
    Build();
    Open();
    // Rows count from 1 but the label arrays from 0, so row 16 reads element 15.
    const int i = c.row - 1;
    EXPECT_EQ(Text(pop->title_txt), c.lan == std::string("kor") ? "파워도전" : "Power Challenge");
    EXPECT_EQ(Text(pop->name_txt[i]), c.name);
    EXPECT_EQ(Text(pop->zur_earn_txt[i]), c.gold);
    EXPECT_EQ(Text(pop->zur_exp_txt[i]), c.exp);
    EXPECT_EQ(Text(pop->zur_record_txt[i]), c.record);
    EXPECT_EQ(TextOf(pop->scroll_t->Find(std::to_string(c.row) + "/enter_b (4)/txt")),
              c.lan == std::string("kor") ? "도전" : "Go");
    EXPECT_EQ(&pop->name_txt[i]->gameObject(), pop->scroll_t->Find(std::to_string(c.row) + "/txt (7)"))
        << "element i is row i + 1's";
    TearDown();
  }
}

TEST_F(PowerRacePopTest, RowsOpenUpToTheLadderAndACoverTakesTheLockedPress) {
  struct Case {
    int index;
    int open;
  } cases[] = {{1, 1}, {2, 2}, {23, 23}, {24, 23}};
  // The ladder index opens as many rows as its number, up to 23: index 24 still expects 23.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    SetUp();
    GameVar.power_index = GameVar.power_max_index = c.index;
    Build();
    Open();
    for (int r = 1; r <= PowerRacePop::kRows; ++r) EXPECT_EQ(Locked(r), r > c.open) << "row " << r;
    if (c.index == 1) {
      // With index 1, row 1 is open and its button carries load 2. Row 2 carries load 3, and its
      // cover must take the press.
      EXPECT_NE(zbtest::ReachableButton(scene, "PowerRacePop", "enter_power", "2"), nullptr);
      EXPECT_EQ(zbtest::ReachableButton(scene, "PowerRacePop", "enter_power", "3"), nullptr) << "covered";
    }
    TearDown();
  }
}

TEST_F(PowerRacePopTest, EnteringAsksTheChallengeQuestionsThenPullsTheLoad) {
  Build();
  Open();
  touch->STOP = false;
  pop->enter_power(2);
  EXPECT_EQ(TextOf(hub->MessageObj), "전차가 완전히 멈춘후에, 도전하세요");
  EXPECT_TRUE(Shown(hub->PowerRacePop));
  EXPECT_EQ(GameVar.place, "madang");
  touch->STOP = true;
  // enter_power does not ask about the lock itself. The cover over the row's button is what holds
  // a locked load back, so a direct call gets through.
  pop->enter_power(24);  // locked on a new game, still a load
  EXPECT_EQ(GameVar.place, "power");
  EXPECT_EQ(GameVar.select_power_index, 24);
  EXPECT_FALSE(Shown(hub->PowerRacePop));
  EXPECT_TRUE(Shown(hub->power_stuff_obj->child("24")));
}

// Numbers outside 2..24 once read past the load tables or pulled load 0, which has no name and
// pays nothing. Now they change nothing.
TEST_F(PowerRacePopTest, ANumberThatIsNoLoadChangesNothing) {
  // The numbers lie on both sides of the range 2 to 24, with 1 and 25 just outside it.
  for (int order : {-1, 0, 1, 25, 60}) {
    SCOPED_TRACE(order);
    SetUp();
    // Starting from 4, which is none of the orders tried, makes a stray write to the selection
    // visible.
    GameVar.select_power_index = 4;
    Build();
    Open();
    // Hidden first, so that a refusal message raised by enter_power would show up in the check
    // below.
    hub->MessageObj->SetActive(false);
    pop->enter_power(order);
    EXPECT_EQ(GameVar.place, "madang");
    EXPECT_EQ(GameVar.select_power_index, 4);
    EXPECT_TRUE(Shown(hub->PowerRacePop));
    EXPECT_FALSE(hub->MessageObj->activeSelf());
    TearDown();
  }
}

}  // namespace
}  // namespace placetest
