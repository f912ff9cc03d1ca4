// Game events, the application's life cycle, the back key, the exit routine and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RideScene.h"
#include "run/ReadyText.h"

using ride_test::RideScene;

namespace {

// Raising an event that has no handlers must do nothing. ChangeSpeed and OnChangeSpeedEvent both
// raise the same event, hence 1, 2 twice. The 9 stays out because the rocket event was raised only
// before its handler was added.
TEST(GameEventTest, HandlersRunInTheOrderAddedAndNoneIsHarmless) {
  GameManager gm;  // raising needs no scene
  gm.ChangeSpeed();
  gm.OnRocketEvent();
  std::vector<int> order;
  gm.aChangeSpeedEvent += [&] { order.push_back(1); };
  gm.aChangeSpeedEvent += [&] { order.push_back(2); };
  gm.aRocketEvent += [&] { order.push_back(9); };
  gm.ChangeSpeed();
  gm.OnChangeSpeedEvent();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST(GameEventTest, AHandlerAddedWithATokenStopsWithIt) {
  GameEvent e;
  int a = 0, b = 0;
  auto token = GameEvent::MakeToken();
  e.Add(token, [&] { ++a; });
  e += [&] { ++b; };
  e.Invoke();
  token.reset();  // the listener is gone
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

// Pointers to members let one loop check each event with its two raising methods. If Rocket raised
// the rocket end event instead, the string would hold "gfgg" in place of "ffgg".
TEST(GameEventTest, EachRaiseReachesItsOwnEvent) {
  GameManager gm;
  std::string seen;
  struct Case {
    GameEvent GameManager::*event;
    void (GameManager::*raise)();
    void (GameManager::*alias)();
    char mark;
  } cases[] = {
      {&GameManager::aYumulByongEvent, &GameManager::YumulByong, &GameManager::OnYumulByongEvent, 'a'},
      {&GameManager::aYumulSururukEvent, &GameManager::YumulSururuk, &GameManager::OnYumulSururukEvent, 'b'},
      {&GameManager::aChangeSpeedEvent, &GameManager::ChangeSpeed, &GameManager::OnChangeSpeedEvent, 'c'},
      {&GameManager::aRacerReadyEvent, &GameManager::RacerReady, &GameManager::OnRacerReadyEvent, 'd'},
      {&GameManager::aRacerIdleEvent, &GameManager::RacerIdle, &GameManager::OnRacerIdleEvent, 'e'},
      {&GameManager::aRocketEvent, &GameManager::Rocket, &GameManager::OnRocketEvent, 'f'},
      {&GameManager::aRocketEndEvent, &GameManager::RocketEnd, &GameManager::OnRocketEndEvent, 'g'},
      {&GameManager::aRacerFiveFireEvent, &GameManager::RacerFiveFire, &GameManager::OnRacerFiveFireEvent, 'h'},
  };
  for (const Case& c : cases) {
    // Copied so that each handler keeps its own letter: the handlers run in the second loop, when
    // a reference to m would dangle.
    char m = c.mark;
    gm.*c.event += [&seen, m] { seen += m; };
  }
  for (const Case& c : cases) {
    (gm.*c.raise)();
    (gm.*c.alias)();
  }
  EXPECT_EQ(seen, "aabbccddeeffgghh");
}

TEST(LifeCycleTest, SavesWhenLeavingTheForegroundOrQuitting) {
  struct Case {
    const char* what;
    void (*notify)(zb::Scene&);
    bool saves;
  } cases[] = {
      {"pause", [](zb::Scene& s) { s.notifyApplicationPause(true); }, true},
      {"resume", [](zb::Scene& s) { s.notifyApplicationPause(false); }, false},
      {"focus lost", [](zb::Scene& s) { s.notifyApplicationFocus(false); }, true},
      {"focus gained", [](zb::Scene& s) { s.notifyApplicationFocus(true); }, true},
      {"quit", [](zb::Scene& s) { s.notifyApplicationQuit(); }, true},
  };
  for (const Case& c : cases) {
    RideScene r;
    // Reopened after the scene is built, so that nothing stored while building is counted; the
    // resume case needs a count of 0.
    zb::Preferences().openMemory();
    GameVar.GEM = 4321;
    c.notify(r.scene);
    EXPECT_EQ(zb::Preferences().count() > 0, c.saves) << c.what;
  }
}

// The key counts as a state, not as a fresh press, so a popup closed while it is held comes back
// one frame later.
TEST(LifeCycleTest, TheBackKeyOpensTheExitPopupEveryFrameItIsHeld) {
  RideScene r;
  zb::SceneObject* pop = r.scene.createObject("ExitPop");
  pop->SetActive(false);
  r.game->ExitPop = pop;
  r.scene.input().setBackKey(true);
  r.frames(1);
  EXPECT_TRUE(pop->activeSelf());
  pop->SetActive(false);  // closed while the key is still down
  r.frames(1);
  EXPECT_TRUE(pop->activeSelf());
  r.scene.input().setBackKey(false);
  r.frames(2);
  pop->SetActive(false);
  r.frames(1);
  EXPECT_FALSE(pop->activeSelf());
}

TEST(LifeCycleTest, ExitSavesStampsTheTimeOfLeavingThenQuits) {
  RideScene r;
  zb::Preferences().openMemory();
  r.scene.clock().set(1709816709);  // 2024-03-07 13:05:09 UTC
  r.game->Exit();
  EXPECT_EQ(zb::Preferences().getString("end_time"), "03/07/2024 1:05:09 PM");
  // The end time is one entry by itself, so a count above 1 shows that other data was saved too.
  EXPECT_GT(zb::Preferences().count(), 1);
  EXPECT_FALSE(r.scene.quitRequested());  // the save routine waits one frame
  r.frames(2);
  EXPECT_TRUE(r.scene.quitRequested());
}

// The hour has no leading zero and runs from 12 to 11: 13:05:09 less 13 hours is 00:05:09, written
// 12:05:09 AM. A fraction of a second is dropped, so 09.9 still reads 09.
TEST(LifeCycleTest, EndTimeFormat) {
  struct Case {
    double t;
    const char* text;
  } cases[] = {
      {0, "01/01/1970 12:00:00 AM"},
      {1709816709, "03/07/2024 1:05:09 PM"},
      {1709816709 - 13 * 3600, "03/07/2024 12:05:09 AM"},
      {1709816709 - 3600, "03/07/2024 12:05:09 PM"},
      {1735689599, "12/31/2024 11:59:59 PM"},
      {1709816709.9, "03/07/2024 1:05:09 PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameManager::FormatEndTime(c.t), c.text) << c.t;
}

TEST(LifeCycleTest, PauseStopsGameTimeAndUnPauseResumesIt) {
  RideScene r;
  r.game->Pause();
  EXPECT_EQ(r.scene.time().timeScale, 0);
  const double t = r.scene.time().time;
  // This still steps 256 frames; at a time scale of 0 none of them may add to game time, so the
  // comparison is exact.
  r.run(1);
  EXPECT_EQ(r.scene.time().time, t);
  r.game->UnPause();
  EXPECT_EQ(r.scene.time().timeScale, 1);
}

// --- the countdown

struct Countdown {
  // Must stay the first member: members are initialised in the order declared, and those below
  // search this scene.
  RideScene r;
  zb::SceneObject* obj;
  ReadyText* ready;
  zb::SceneObject* ready_t;
  zb::SceneObject* go;
  // The place is set through the prepare step because the scene is built, and its first frame run,
  // inside the RideScene constructor. A missing object leaves null pointers instead of crashing
  // here.
  explicit Countdown(const char* place)
      : r([place] { GameVar.place = place; }),
        obj(r.scene.find("HUD/Canvas_obj/RideHUD/ReadyText")),
        ready(obj ? obj->GetComponent<ReadyText>() : nullptr),
        ready_t(obj ? obj->child("ready_t") : nullptr),
        go(obj ? obj->child("Go") : nullptr) {}
};

// The lock holds from the moment of showing, before a frame has run. The checks lie on both sides
// of the changes near 1 s and 3 s; run rounds to whole frames, so 0.9 and 0.2 give 230 + 51 = 281
// frames, about 1.1 s.
TEST(CountdownTest, LocksReadiesGoesAndHidesItself) {
  Countdown c("speed");
  ASSERT_NE(c.ready, nullptr);
  c.obj->SetActive(true);
  EXPECT_TRUE(GameVar.TOUCH_STOP);
  c.r.run(0.9);
  EXPECT_FALSE(c.ready_t->activeSelf());
  c.r.run(0.2);  // 1.1 s
  EXPECT_TRUE(c.ready_t->activeSelf());
  EXPECT_TRUE(c.r.heroAnim()->GetBool("ready"));
  EXPECT_TRUE(GameVar.TOUCH_STOP);
  c.r.run(2);  // 3.1 s
  EXPECT_FALSE(c.ready_t->activeSelf());
  EXPECT_TRUE(c.go->activeSelf());
  EXPECT_FALSE(GameVar.TOUCH_STOP);
  EXPECT_FALSE(c.r.heroAnim()->GetBool("ready"));
  c.r.run(0.3);  // 3.4 s
  EXPECT_FALSE(c.go->activeSelf());
  EXPECT_FALSE(c.obj->activeSelf());
}

TEST(CountdownTest, RaisesRacerReadyOnlyInTheRacePlace) {
  for (const char* place : {"race", "speed"}) {
    Countdown c(place);
    int raised = 0;
    c.r.game->aRacerReadyEvent += [&] { ++raised; };
    c.obj->SetActive(true);
    c.r.run(3.5);
    EXPECT_EQ(raised, std::string(place) == "race" ? 1 : 0) << place;
  }
}

TEST(CountdownTest, APauseHoldsTheCountdown) {
  Countdown c("power");
  c.obj->SetActive(true);
  c.r.run(0.5);
  c.r.game->Pause();
  // Five seconds of frames would outlast the whole countdown if it ignored the pause. Afterwards
  // 0.6 s is added to the 0.5 s already counted, which passes the first step at 1 s.
  c.r.run(5);
  EXPECT_TRUE(GameVar.TOUCH_STOP);
  EXPECT_FALSE(c.ready_t->activeSelf());
  c.r.game->UnPause();
  c.r.run(0.6);
  EXPECT_TRUE(c.ready_t->activeSelf());
}

TEST(CountdownTest, ShowingItAgainStartsFromTheFirstStep) {
  Countdown c("speed");
  c.obj->SetActive(true);
  c.r.run(3.5);
  // It must have hidden itself first, or the next SetActive would not be a new showing.
  ASSERT_FALSE(c.obj->activeSelf());
  c.obj->SetActive(true);
  EXPECT_TRUE(GameVar.TOUCH_STOP);
  c.r.run(1.1);
  EXPECT_TRUE(c.ready_t->activeSelf());
}

}  // namespace
