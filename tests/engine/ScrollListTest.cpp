// The scrolling list: what its window shows and lets be pressed, drags that never press a row,
// the wheel, the limits of the scroll, and bringing a row into view.
#include <gtest/gtest.h>

#include <cmath>

#include "Probe.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"

namespace zb::test {
namespace {

constexpr float kDt = 1.0f / 60;

// A 400 x 300 window at the canvas centre (screen y 490..790) onto ten rows 100 high: row i is
// centred 100 - 100 i in the list's space, so at scroll 0 rows 0..2 show and row i's centre is
// at screen y 540 + 100 i. Each row's button says its number to "target"; a full-screen
// "behind" collider lies under the list.
struct ListStage : ::testing::Test {
  Scene scene;
  SceneObject* canvas = nullptr;
  SceneObject* behind = nullptr;
  SceneObject* listObj = nullptr;
  SceneObject* rows = nullptr;
  ScrollList* list = nullptr;

  ListStage() {
    Probe::log().clear();
    canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* target = scene.createObject("target");
    target->AddComponent<Probe>()->label = "t";
    behind = scene.createObject("behind", canvas);
    auto* back = behind->AddComponent<Collider>();
    back->width = 720;
    back->height = 1280;
    listObj = scene.createObject("list", canvas);
    auto* c = listObj->AddComponent<Collider>();
    c->width = 400;
    c->height = 300;
    list = listObj->AddComponent<ScrollList>();
    list->width = 400;
    list->height = 300;
    rows = scene.createObject("rows", listObj);
    list->content = rows;
    for (int i = 0; i < 10; ++i) {
      SceneObject* row = scene.createObject(std::to_string(i), rows);
      row->transform().localPosition = {0, 100.0f - 100.0f * i, 0};
      auto* s = row->AddComponent<Sprite>();
      s->width = 380;
      s->height = 100;
      SceneObject* b = scene.createObject("btn", row);
      auto* bc = b->AddComponent<Collider>();
      bc->width = 360;
      bc->height = 90;
      auto* btn = b->AddComponent<Button>();
      btn->target = target;
      btn->message = "Say";
      btn->argument = std::to_string(i);
    }
    scene.step(kDt);
  }
  SceneObject* button(int row) { return rows->child(std::to_string(row))->child("btn"); }
  std::vector<std::string> said() { return logOf({"Say"}); }
  void tap(Vec2 at) {
    scene.input().press(0, at);
    scene.step(kDt);
    scene.input().release(0, at);
    scene.step(kDt);
  }
  // Down at `from`, then `steps` frames moving evenly to `to`, up there.
  void drag(Vec2 from, Vec2 to, int steps = 4) {
    scene.input().press(0, from);
    scene.step(kDt);
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / steps;
      scene.input().move(0, from + (to - from) * k);
      scene.step(kDt);
    }
    scene.input().release(0, to);
    scene.step(kDt);
  }
};

TEST_F(ListStage, OnlyTheWindowShowsAndTakesPresses) {
  // Row 3 (screen y 840) lies below the window: a press there reaches what is behind.
  EXPECT_EQ(scene.Raycast({360, 740}), button(2));
  EXPECT_EQ(scene.Raycast({360, 840}), behind);
  EXPECT_EQ(scene.Raycast({360, 492}), listObj);  // between the top edge and row 0's button
  EXPECT_FALSE(scene.isFrontMostAtCentre(*button(3)));
  tap({360, 840});
  EXPECT_TRUE(said().empty());
  tap({360, 640});
  EXPECT_EQ(said(), (std::vector<std::string>{"t:Say 1"}));

  // Every row is drawn through the window; the list's own parts are not clipped.
  DrawList dl;
  scene.buildDrawList(dl);
  int rowsDrawn = 0;
  for (const DrawCommand& cmd : dl.commands) {
    if (cmd.object && cmd.object->parent() == rows) {
      ++rowsDrawn;
      ASSERT_TRUE(cmd.clipped) << cmd.object->name;
      EXPECT_FLOAT_EQ(cmd.clip.y, 490);
      EXPECT_FLOAT_EQ(cmd.clip.h, 300);
      EXPECT_FLOAT_EQ(cmd.clip.x, 160);
      EXPECT_FLOAT_EQ(cmd.clip.w, 400);
    }
  }
  EXPECT_EQ(rowsDrawn, 10);
}

TEST_F(ListStage, ADragScrollsWithTheFingerAndNeverPressesTheRow) {
  // Up by 200 from row 1: the rows follow, and row 1's button, under the finger at the down,
  // is let go without a click.
  drag({360, 640}, {360, 440});
  EXPECT_FLOAT_EQ(list->scroll, 200);
  EXPECT_FLOAT_EQ(rows->transform().localPosition.y, 200);
  EXPECT_TRUE(said().empty());
  EXPECT_FALSE(button(1)->GetComponent<Button>()->pressedDown());
  EXPECT_EQ(scene.Raycast({360, 640}), button(3));

  // A drag that moves and lifts within one frame is still a drag.
  scene.input().press(0, {360, 640});
  scene.step(kDt);
  scene.input().move(0, {360, 700});
  scene.input().release(0, {360, 700});
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, 140);
  EXPECT_TRUE(said().empty());

  // Between the rows (on the window's own collider) a drag scrolls too; down past the top stops.
  drag({360, 492}, {360, 1000});
  EXPECT_FLOAT_EQ(list->scroll, 0);

  // A wobble under the drag threshold is still a press.
  scene.input().press(0, {360, 640});
  scene.step(kDt);
  scene.input().move(0, {365, 645});
  scene.step(kDt);
  scene.input().release(0, {365, 645});
  scene.step(kDt);
  EXPECT_EQ(said(), (std::vector<std::string>{"t:Say 1"}));
}

TEST_F(ListStage, TheWheelScrollsTheListUnderThePointerOnly) {
  scene.input().wheel({360, 640}, -2);  // toward the user: further down the list
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, 2 * list->wheelStep);
  scene.input().wheel({360, 640}, 1);
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, list->wheelStep);
  scene.input().wheel({360, 300}, -5);  // over what is behind
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, list->wheelStep);
  scene.input().wheel({360, 640}, -100);
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, 700);
}

TEST_F(ListStage, ScrollStaysWithinTheRows) {
  struct Case {
    float to, wanted;
  } cases[] = {{-5, 0}, {250, 250}, {5000, 700}, {NAN, 0}, {INFINITY, 0}};
  for (const Case& c : cases) {
    list->ScrollTo(c.to);
    EXPECT_FLOAT_EQ(list->scroll, c.wanted) << c.to;
    EXPECT_FLOAT_EQ(rows->transform().localPosition.y, c.wanted) << c.to;
  }
  // Hidden rows do not count: rows 0..4 end 350 below the centre, 200 past the window.
  for (int i = 5; i < 10; ++i) rows->child(std::to_string(i))->SetActive(false);
  EXPECT_FLOAT_EQ(list->maxScroll(), 200);
  for (int i = 3; i < 5; ++i) rows->child(std::to_string(i))->SetActive(false);
  EXPECT_FLOAT_EQ(list->maxScroll(), 0);
}

TEST_F(ListStage, BringingARowIntoViewLetsItBePressed) {
  struct Case {
    const char* row;
    float from, wanted;
  } cases[] = {
      {"9", 0, 700},    // far below: its bottom meets the window's
      {"4", 0, 200},
      {"0", 700, 0},    // above: its top meets the window's
      {"1", 0, 0},      // already shown: nothing moves
      {"nope", 300, 300},
  };
  for (const Case& c : cases) {
    list->ScrollTo(c.from);
    list->ShowRow(c.row);
    EXPECT_FLOAT_EQ(list->scroll, c.wanted) << c.row;
  }
  list->ScrollTo(0);
  revealInScrollLists(*button(7));
  ASSERT_TRUE(scene.isFrontMostAtCentre(*button(7)));
  auto rect = scene.screenRectOf(*button(7));
  tap(rect->center());
  EXPECT_EQ(said(), (std::vector<std::string>{"t:Say 7"}));
}

TEST_F(ListStage, ALockOverlayTakesTheRowsPress) {
  SceneObject* lock = scene.createObject("limit", rows->child("1"));
  auto* c = lock->AddComponent<Collider>();
  c->width = 380;
  c->height = 100;
  EXPECT_FALSE(scene.isFrontMostAtCentre(*button(1)));
  tap({360, 640});
  EXPECT_TRUE(said().empty());
  lock->SetActive(false);
  tap({360, 640});
  EXPECT_EQ(said(), (std::vector<std::string>{"t:Say 1"}));
}

TEST(ScrollListAcross, AHorizontalListScrollsLeftAndShowsTheRightColumn) {
  Scene scene;
  SceneObject* canvas = scene.createObject("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* listObj = scene.createObject("list", canvas);
  auto* list = listObj->AddComponent<ScrollList>();
  list->width = 300;
  list->height = 100;
  list->horizontal = true;
  listObj->AddComponent<Collider>()->width = 300;
  listObj->GetComponent<Collider>()->height = 100;
  SceneObject* cols = scene.createObject("cols", listObj);
  list->content = cols;
  for (int i = 0; i < 6; ++i) {
    SceneObject* col = scene.createObject(std::to_string(i), cols);
    col->transform().localPosition = {-100.0f + 100.0f * i, 0, 0};
    auto* s = col->AddComponent<Sprite>();
    s->width = 100;
    s->height = 100;
  }
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->maxScroll(), 300);
  list->ShowRow("4");
  EXPECT_FLOAT_EQ(list->scroll, 200);
  EXPECT_FLOAT_EQ(cols->transform().localPosition.x, -200);
  // A finger moving right pulls the columns right: back toward the start.
  scene.input().press(0, {360, 640});
  scene.step(kDt);
  scene.input().move(0, {410, 640});
  scene.step(kDt);
  scene.input().release(0, {410, 640});
  scene.step(kDt);
  EXPECT_FLOAT_EQ(list->scroll, 150);
}

}  // namespace
}  // namespace zb::test
