// The checkpoint popup on the real game scene: its rows, their locks, and entering a stage.
#include "challenges/CheckPointPop.h"

#include <gtest/gtest.h>

#include "PlaceFixture.h"
#include "engine/ScrollList.h"

namespace placetest {
namespace {

// Rows are looked up by number, and row r stands for stage r + 1: row 1 rides stage 2, row 50
// stage 51. Build() has to run before Open(), as it finds the hub.
class CheckPointPopTest : public PlaceTest {
 protected:
  void Open() {
    hub->speedpop();
    pop = hub->SpeedFightPop->GetComponent<CheckPointPop>();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(Shown(hub->SpeedFightPop));
  }
  zb::SceneObject* Row(int r) const { return pop->scroll_t->child(std::to_string(r)); }
  std::string RowText(int r, const char* path) const { return TextOf(Row(r)->Find(path)); }
  bool Locked(int r) const { return Row(r)->child("limit")->activeSelf(); }
  // Empty while the message is hidden, so a test that hides it first learns whether the next press
  // brought one up.
  std::string Message() const { return hub->MessageObj->activeSelf() ? TextOf(hub->MessageObj) : ""; }
  CheckPointPop* pop = nullptr;
};

TEST_F(CheckPointPopTest, RowsShowTheStagesLapGoldExperienceAndRecord) {
  struct Case {
    const char* lan;
    int row;
    const char* lap;
    const char* gold;
    const char* exp;
    const char* record;
  } cases[] = {
      {"kor", 1, "50m", "+66", "+16", "Record:12.5초"},
      {"kor", 10, "1000km", "+129만9078", "+124", ""},
      {"kor", 31, "100조km", "+168조8463억3557만", "+376", "Record:0.38초"},
      {"kor", 50, "10가km", "+115경3534조8871억", "+604", ""},
      {"eng", 1, "50m", "+66<color=#FF0000></color>", "+16", "Record:12.5 seconds"},
      {"eng", 31, "100<color=#FF0000>C</color>km",
       "+168<color=#FF0000>C</color>8463<color=#FF0000>B</color>3557<color=#FF0000>A</color>", "+376",
       "Record:0.38 seconds"},
      {"eng", 50, "10<color=#FF0000>H</color>km",
       "+115<color=#FF0000>D</color>3534<color=#FF0000>C</color>8871<color=#FF0000>B</color>", "+604", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lan) + " row " + std::to_string(c.row));
    // GoogleTest has already run SetUp once; it runs again here so that each case gets a fresh
    // record and a new scene. The record is changed before Build(), so the scene starts with it.
    SetUp();
    GameVar.lan = c.lan;
    // The record of row r is at index r + 1: 12.5 shows in row 1 and 0.38 in row 31, while rows 10
    // and 50 have none and stay empty.
    GameVar.speed_record[2] = 12.5f;
    GameVar.speed_record[32] = 0.38f;
    Build();
    Open();
    // One side is made a std::string, as == on two char pointers would compare addresses, not
    // text.
    EXPECT_EQ(TextOf(&pop->title_txt->gameObject()), c.lan == std::string("kor") ? "체크포인트" : "CheckPoint");
    EXPECT_EQ(RowText(c.row, "txt (7)"), c.lap);
    EXPECT_EQ(RowText(c.row, "txt (9)"), c.gold);
    EXPECT_EQ(RowText(c.row, "txt (10)"), c.exp);
    EXPECT_EQ(RowText(c.row, "record"), c.record);
    EXPECT_EQ(RowText(c.row, "enter_b (4)/txt"), c.lan == std::string("kor") ? "도전" : "Go");
    TearDown();
  }
}

// A row is open while its number is at most the highest stage reached. With 7, row 7 (stage 8, the
// next to win) is open and row 8 is locked.
TEST_F(CheckPointPopTest, RowsOpenUpToTheHighestStageReachedAndACoverTakesTheLockedPress) {
  struct Case {
    int max;
    int open;
  } cases[] = {{1, 1}, {7, 7}, {51, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    SetUp();
    GameVar.checklimit_max_index = GameVar.checklimit_index = c.max;
    Build();
    Open();
    for (int r = 1; r <= CheckPointPop::kRows; ++r) EXPECT_EQ(Locked(r), r > c.open) << "row " << r;
    TearDown();
  }
  // The cover lies in front of the button: the first locked row cannot be pressed, the open one
  // can, and so can a row far down once the list is scrolled to it.
  SetUp();
  GameVar.checklimit_max_index = 2;
  Build();
  Open();
  // The button's argument is the stage, one above the row: "3" is row 2, open at a highest stage
  // of 2, and "4" is row 3, the first one locked.
  EXPECT_NE(zbtest::ReachableButton(scene, "CheckPointPop", "enter_speed", "3"), nullptr);
  EXPECT_EQ(zbtest::ReachableButton(scene, "CheckPointPop", "enter_speed", "4"), nullptr) << "covered";
  auto* list = hub->SpeedFightPop->GetComponentInChildren<zb::ScrollList>(true);
  // The popup is already open, so RefreshInfo has to bring the new limit to its rows. Row 50 is
  // unlocked from here on, which leaves the scroll window as the reason it can't be pressed yet.
  GameVar.checklimit_max_index = 51;
  pop->RefreshInfo();
  EXPECT_EQ(zbtest::ReachableButton(scene, "CheckPointPop", "enter_speed", "51"), nullptr) << "out of the window";
  ASSERT_TRUE(list->ShowRow("50"));
  EXPECT_NE(zbtest::ReachableButton(scene, "CheckPointPop", "enter_speed", "51"), nullptr);
}

// Each refused case also sets the conditions that rank after its own, so the message proves the
// order: sprint, then rolling or auto-run, then the parcel. In "sprinting", for example, all four
// hold, yet the sprint message wins.
TEST_F(CheckPointPopTest, EnteringTakesTheFirstRefusalThatHoldsElseRidesTheStage) {
  struct Case {
    const char* what;
    bool sprint, stopped, autoRun, parcel;
    const char* message;  // "" when the stage is entered
  } cases[] = {
      {"sprinting", true, false, true, true, "스프린트 모드가 끝나면, 도전하세요"},
      {"rolling", false, false, true, true, "전차가 완전히 멈춘후에, 도전하세요"},
      {"auto-run", false, true, true, true, "전차가 완전히 멈춘후에, 도전하세요"},
      {"parcel", false, true, false, true, "택배를 수령한후에, 도전하세요"},
      {"free", false, true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameVar.AUTO = c.autoRun;
    GameVar.TEKBE_SHOW = c.parcel;
    Build();
    Open();
    // touch is found by Build(), so these flags can't be set earlier along with the record.
    touch->SPRINT_TIME = c.sprint;
    touch->STOP = c.stopped;
    // Hides a message that may already be up, so that Message() speaks of this press alone.
    hub->MessageObj->SetActive(false);
    pop->enter_speed(2);
    const bool enters = *c.message == '\0';
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Shown(hub->SpeedFightPop), !enters) << "a refusal leaves the popup open";
    EXPECT_EQ(GameVar.place, enters ? "speed" : "madang");
    // The fresh record has stage 1 selected, so a refusal must not have stored the 2.
    EXPECT_EQ(GameVar.select_checklimit_index, enters ? 2 : 1);
    if (enters) {
      EXPECT_EQ(hub->distance_txt->text, "0m/50m");
    }
    TearDown();
  }
}

// Stage numbers outside 2..51 once read past the stage tables or rode stage 0, whose length 0 is
// won at the first step. Now they change nothing; every stage within may be ridden, locked or not.
TEST_F(CheckPointPopTest, ANumberThatIsNoStageChangesNothing) {
  // 1 and 52 lie just outside the range of 2 to 51, the others further out on both sides.
  for (int order : {-1, 0, 1, 52, 60, 1000}) {
    SCOPED_TRACE(order);
    SetUp();
    // Differs from the fresh record's 1 and from the numbers tried, so an overwritten selection
    // shows.
    GameVar.select_checklimit_index = 5;
    Build();
    Open();
    hub->MessageObj->SetActive(false);
    pop->enter_speed(order);
    EXPECT_EQ(GameVar.place, "madang");
    EXPECT_EQ(GameVar.select_checklimit_index, 5);
    EXPECT_TRUE(Shown(hub->SpeedFightPop));
    EXPECT_FALSE(hub->MessageObj->activeSelf());
    TearDown();
  }
  Build();
  Open();
  pop->enter_speed(51);  // locked on a new game, still a stage
  EXPECT_EQ(GameVar.place, "speed");
  EXPECT_EQ(GameVar.select_checklimit_index, 51);
}

}  // namespace
}  // namespace placetest
