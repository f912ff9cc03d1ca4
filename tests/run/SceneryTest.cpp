// The small scenery of the game scene: things that remove themselves, the train and the tractor
// and what sends them, the sheep, the compass, the vase, the king, the flash of light, the wide
// screen shift and the buttons that answer a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldScene.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Sprite.h"
#include "run/DestroyLight.h"
#include "run/Nachimpan.h"
#include "run/PressDownButton.h"
#include "run/SceneryDirector.h"
#include "run/SelfRemoving.h"
#include "run/SkySheep.h"
#include "run/STrain.h"
#include "run/StartPos.h"
#include "run/Tractor.h"
#include "run/Wang.h"
#include "run/Yumuls.h"

namespace {

using world_test::WorldScene;

// A new object under the world with components made by class name, as a scene file makes them.
zb::SceneObject* Spawn(WorldScene& w, const std::string& name, std::initializer_list<const char*> classes,
                       zb::Vec3 pos = {}) {
  zb::SceneObject* o = w.scene.createObject(name, w.scene.find("/World"));
  // Placed before the components are attached, so that one which reads the position when it starts
  // finds the right value.
  o->transform().localPosition = pos;
  for (const char* c : classes) {
    auto made = zb::ComponentRegistry::instance().create(c);
    // An unknown class name is reported with its name and then skipped, so the test goes on
    // without that component.
    EXPECT_NE(made, nullptr) << c;
    if (made) o->attach(std::move(made));
  }
  return o;
}

// Looks the object up by path each time, so no pointer to an object that may have been destroyed
// is used.
bool Alive(WorldScene& w, const std::string& path) { return w.scene.find(path) != nullptr; }

// The list comes from w.sounds(), which hands over what has played since it was last called. That
// is why tests call it once and drop the result before the step they watch.
bool Played(const std::vector<std::string>& sounds, const char* name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

// ------------------------------------------------------------------ removal after a while

TEST(SceneryRemoval, EachGoesAfterItsOwnLifetime) {
  struct Case {
    const char* cls;
    double lifetime;
  };
  const Case cases[] = {{"Arrow", 5}, {"Line", 1.8}, {"Rain", 1.5}, {"Coin", 1.5}, {"TeamDon", 2},
                        {"STrain", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    WorldScene w;
    w.frames(1);
    Spawn(w, "thing", {c.cls});
    w.frames(1);  // it starts
    // Stops three frames short of the lifetime, and the four frames that follow go just past it.
    // For the coin, 1.5 s is 384 frames of 1/256 s: it must exist after 381 and be gone after 385.
    w.run(c.lifetime - 3 * WorldScene::kFrame);
    EXPECT_TRUE(Alive(w, "/World/thing")) << "too early";
    w.frames(4);
    EXPECT_FALSE(Alive(w, "/World/thing"));
  }
}

TEST(SceneryRemoval, TheMoneyBagGoesAtOnceWhenTouchedTheCoinDoesNot) {
  for (const char* cls : {"TeamDon", "Coin"}) {
    SCOPED_TRACE(cls);
    WorldScene w;
    w.frames(1);
    zb::SceneObject* bag = Spawn(w, "thing", {cls, "Collider"});
    auto* area = bag->GetComponent<zb::Collider>();
    area->width = area->height = 50;
    area->isTrigger = true;
    // Shows that the object stays while nothing touches it. The whole test takes about a quarter
    // of a second, well inside both lifetimes, so a removal can come only from the touch.
    w.run(0.2);
    ASSERT_TRUE(Alive(w, "/World/thing"));
    // At (10, 10) with a side of 20, the hand lies within the 50 wide area around the origin, so
    // the two overlap from the start.
    zb::SceneObject* hand = Spawn(w, "hand", {"Collider"}, {10, 10, 0});
    hand->GetComponent<zb::Collider>()->width = hand->GetComponent<zb::Collider>()->height = 20;
    w.run(0.05);  // a physics step or two
    EXPECT_EQ(Alive(w, "/World/thing"), std::string(cls) == "Coin");
  }
}

// ------------------------------------------------------------------ the train and the tractor

TEST(SceneryTrain, WhistlesAndRunsLeftAt400) {
  WorldScene w;
  w.frames(1);
  // Drops the sounds played so far, so that the whistle found below belongs to this train.
  w.sounds();
  zb::SceneObject* train = Spawn(w, "train", {"STrain"}, {1000, 930, 0});
  w.frames(1);
  EXPECT_TRUE(Played(w.sounds(), "train"));
  const float x0 = train->transform().localPosition.x;
  w.run(2);
  // Two seconds at 400 make 800. One frame moves the train about 1.6, so the tolerance of 4 allows
  // for two frames of difference.
  EXPECT_NEAR(x0 - train->transform().localPosition.x, 800, 4);
  EXPECT_EQ(train->transform().localPosition.y, 930);
}

TEST(SceneryTractor, DrivesRightStartsItsEngineLateAndObeysStopAndGo) {
  WorldScene w;
  w.frames(1);
  zb::SceneObject* t = Spawn(w, "tractor", {"Tractor"}, {0, 872, 0});
  w.sounds();
  w.frames(1);
  w.run(1);
  EXPECT_NEAR(t->transform().localPosition.x, 80, 1);
  Tractor* tractor = t->GetComponent<Tractor>();
  // Methods are called by name here, as a button's message does; a false result would mean that
  // the tractor does not know the name.
  ASSERT_TRUE(tractor->call("stop"));
  const float stoppedAt = t->transform().localPosition.x;
  w.run(1);
  EXPECT_EQ(t->transform().localPosition.x, stoppedAt);
  ASSERT_TRUE(tractor->call("go"));
  w.run(1);
  EXPECT_NEAR(t->transform().localPosition.x, stoppedAt + 80, 1);
  EXPECT_FALSE(Played(w.sounds(), "tractor_sound")) << "only after 7 s";
  // About 3 s have passed, one of them standing still, so this reaches 7.1 s. The engine's delay
  // thus counts time since the start, not time spent driving.
  w.run(4.1);
  EXPECT_TRUE(Played(w.sounds(), "tractor_sound"));
}

TEST(SceneryTractor, LeavesAtTheBoundaryAndOnlyThere) {
  // The two walls differ only in name, so the name alone must decide whether the tractor is
  // removed.
  for (const char* wall : {"Boundary", "Fence"}) {
    SCOPED_TRACE(wall);
    WorldScene w;
    w.frames(1);
    zb::SceneObject* t = Spawn(w, "tractor", {"Tractor", "Collider"}, {0, 0, 0});
    t->GetComponent<zb::Collider>()->width = t->GetComponent<zb::Collider>()->height = 100;
    zb::SceneObject* b = Spawn(w, wall, {"Collider"}, {200, 0, 0});
    b->GetComponent<zb::Collider>()->width = 40;
    b->GetComponent<zb::Collider>()->height = 400;
    // The half widths 50 and 20 leave a gap of 200 - 70 = 130. At 80 a second the tractor has
    // covered 120 at the first check and 160 at the second, well into the wall.
    b->GetComponent<zb::Collider>()->isTrigger = true;
    w.run(1.5);  // 120 on: the gap of 130 is still open
    ASSERT_TRUE(Alive(w, "/World/tractor"));
    w.run(0.5);
    EXPECT_EQ(Alive(w, "/World/tractor"), std::string(wall) != "Boundary");
  }
}

TEST(SceneryDirector, SendsATrainNowAndThenOneAtATimeOnlyInTheYard) {
  WorldScene w;
  w.frames(1);
  // Counts only active children named "train", so a hidden one does not count as sent.
  auto trains = [&] {
    zb::SceneObject* d = w.object("/World/Scenery/SceneryDirector");
    int n = 0;
    for (const auto& c : d->children()) n += c->name == "train" && c->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(trains(), 0);
  w.run(7.9);
  EXPECT_EQ(trains(), 0);
  w.run(0.2);
  EXPECT_EQ(trains(), 1) << "the first one 8 s after the yard shows";
  auto* director = w.component<SceneryDirector>("/World/Scenery/SceneryDirector");
  director->SendTrain();
  EXPECT_EQ(trains(), 1) << "one at a time";
  // The train left at 8 s and is gone by 23 s. The count of 0 at about 23.2 s also shows that no
  // other train has taken its place by then.
  w.run(15.1);
  EXPECT_EQ(trains(), 0) << "gone after its 15 s";
  // The place is read at the time of the call, so the same director refuses here and sends again
  // once the yard is back.
  GameVar.place = "speed";
  director->SendTrain();
  EXPECT_EQ(trains(), 0) << "no trains in a challenge";
  GameVar.place = "madang";
  director->SendTrain();
  EXPECT_EQ(trains(), 1);
}

TEST(SceneryDirector, TheTractorCrossesTheYardAndLeavesAtTheBoundary) {
  WorldScene w;
  w.frames(1);
  auto* director = w.component<SceneryDirector>("/World/Scenery/SceneryDirector");
  director->SendTractor();  // long before the first timed one at 20 s
  zb::SceneObject* d = &director->gameObject();
  // Searches anew at each call, because the tractor is destroyed during the test and an old
  // pointer would dangle. The return type is written out since nullptr and c.get() have different
  // types.
  auto tractor = [&]() -> zb::SceneObject* {
    for (const auto& c : d->children())
      if (c->name == "tractor" && c->activeSelf()) return c.get();
    return nullptr;
  };
  ASSERT_NE(tractor(), nullptr);
  const float x0 = tractor()->transform().localPosition.x;
  w.run(5);
  ASSERT_NE(tractor(), nullptr);
  EXPECT_NEAR(tractor()->transform().localPosition.x - x0, 400, 3);
  // The way to the centre takes 1240 / 80 = 15.5 s. With the 5 s above this makes 16 s, enough
  // even without counting the widths of the two colliders.
  w.run(11);  // 1240 from its start to the boundary's centre, 80 a second
  EXPECT_EQ(tractor(), nullptr) << "removed on reaching the boundary";
}

// ------------------------------------------------------------------ sky, compass, vase, king

TEST(ScenerySheep, DriftsRightTurnsPast1200DriftsLeftTurnsBackPastMinus350) {
  WorldScene w;
  w.frames(1);
  // Starts 50 short of the turning point, which at 50 a second is one second away.
  zb::SceneObject* o = Spawn(w, "sheep", {"SkySheep"}, {1150, 0, 0});
  SkySheep* sheep = o->GetComponent<SkySheep>();
  float x = o->transform().localPosition.x;
  w.run(0.5);
  EXPECT_NEAR(o->transform().localPosition.x - x, 25, 0.5f);
  w.run(0.6);  // past 1200 by now (about 1205)
  EXPECT_FALSE(sheep->movingRight);
  EXPECT_LT(o->transform().localScale.x, 0) << "turned around";
  x = o->transform().localPosition.x;
  // It turns within a frame of passing 1200 and is already on its way back, so it never gets near
  // the 1205 that 1.1 s of straight drift would give.
  EXPECT_LE(x, 1201);
  w.run(1);
  EXPECT_NEAR(x - o->transform().localPosition.x, 50, 0.5f);
  // Moved by hand, since drifting here from about 1195 would take some 30 s. From -340 it passes
  // -350 after 0.2 s, inside the 0.3 s run next.
  o->transform().localPosition.x = -340;
  w.run(0.3);  // past -350 going left
  EXPECT_TRUE(sheep->movingRight);
  EXPECT_GT(o->transform().localScale.x, 0);
  // Checked without running a frame: the call itself must change the direction.
  ASSERT_TRUE(sheep->call("Turn"));  // a press turns it at once
  EXPECT_FALSE(sheep->movingRight);
}

TEST(SceneryCompass, TurnsAt50AndChangesItsMindEveryFewTenthsOfASecond) {
  WorldScene w;
  w.frames(1);
  zb::SceneObject* o = Spawn(w, "needle", {"Nachimpan"});
  Nachimpan* needle = o->GetComponent<Nachimpan>();
  w.frames(1);
  int flips = 0, last = needle->d;
  // Stepped one frame at a time for 20 s, because a longer run could hide two changes of direction
  // that cancel out.
  for (int i = 0; i < 20 * 256; ++i) {
    const float before = o->transform().localRotation;
    const int d = needle->d;
    w.frames(1);
    ASSERT_TRUE(needle->d == 1 || needle->d == -1);
    // Turned by the direction it had at the start of the frame or the one it just took.
    const float turned = o->transform().localRotation - before;
    // About 0.195 a frame, far above the tolerance of 0.001, so a turn the wrong way or a missed
    // one cannot pass.
    const float step = 50 * WorldScene::kFrame;
    EXPECT_TRUE(std::fabs(turned - step * d) < 1e-3f || std::fabs(turned - step * needle->d) < 1e-3f);
    if (needle->d != last) ++flips;
    last = needle->d;
  }
  // 25 to 200 draws in 20 s, each a coin toss: a needle that never turns back is broken.
  EXPECT_GE(flips, 2);
  EXPECT_LE(flips, 200);
  // Hiding the object may end whatever drives the changes, so the needle has to start them again
  // when shown.
  o->SetActive(false);
  o->SetActive(true);  // shown again, it keeps wavering
  flips = 0;
  for (int i = 0; i < 20 * 256; ++i) {
    w.frames(1);
    if (needle->d != last) ++flips;
    last = needle->d;
  }
  // Even with only 25 draws, a fair coin gives fewer than two changes in roughly one run out of
  // 1.3 million, so this hardly ever fails by chance.
  EXPECT_GE(flips, 2);
}

// Opacity grows by 1 a second. YumulByong sets it to 0 but leaves the fade's own progress alone,
// so a running fade jumps back to its value on the next frame while a finished one stays dark.
// YumulSururuk restarts the fade from 0.
TEST(SceneryVase, FadesInBlinksOutOnByongAndStartsOverOnSururuk) {
  WorldScene w;
  w.frames(1);  // the vases start
  auto vases = w.scene.FindObjectsOfType<Yumuls>();
  ASSERT_FALSE(vases.empty());
  Yumuls* vase = vases.front();
  zb::Sprite* s = vase->gameObject().GetComponent<zb::Sprite>();
  w.run(0.5);
  EXPECT_NEAR(s->color.a, 0.5f, 0.01f);
  w.game->YumulByong();
  // No frame has run since the raise, so each vase must have answered within the call itself.
  for (Yumuls* v : vases) EXPECT_EQ(v->gameObject().GetComponent<zb::Sprite>()->color.a, 0);
  w.frames(1);  // the fade goes on from where it was
  EXPECT_NEAR(s->color.a, 0.5f + WorldScene::kFrame, 0.01f);
  w.run(1);
  EXPECT_EQ(s->color.a, 1);
  w.game->YumulByong();
  w.run(0.5);
  EXPECT_EQ(s->color.a, 0) << "a finished fade does not bring it back";
  w.game->YumulSururuk();
  EXPECT_EQ(s->color.a, 0);
  w.run(0.25);
  EXPECT_NEAR(s->color.a, 0.25f, 0.01f);
}

TEST(SceneryKing, SwaysBetween930And990OnlyInAChallengeSprint) {
  struct Case {
    const char* place;
    bool sprint;
    bool sways;
  };
  const Case cases[] = {{"madang", true, false}, {"speed", false, false}, {"speed", true, true},
                        {"race", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + (c.sprint ? " sprint" : ""));
    WorldScene w;
    w.frames(1);
    zb::SceneObject* king = w.object("/World/Scenery/Crowd/Wang");
    GameVar.place = c.place;
    GameVar.SPRINT = c.sprint;
    const float x0 = king->transform().localPosition.x;
    ASSERT_EQ(x0, 960);
    w.run(0.2);
    EXPECT_EQ(king->transform().localPosition.x != x0, c.sways);
    // The remaining checks need a moving king.
    if (!c.sways) continue;
    // It sets off to the right at 100 a second: 960 + 0.2 * 100 = 980.
    EXPECT_NEAR(king->transform().localPosition.x, 980, 0.5f);
    float lo = 1e9f, hi = -1e9f;
    // Two seconds cover 200 units, while one full sway there and back is 120, so both ends are
    // reached. The exact comparisons below require the position to stop right at 930 and 990
    // without overshooting.
    for (int i = 0; i < 512; ++i) {
      w.frames(1);
      lo = std::min(lo, king->transform().localPosition.x);
      hi = std::max(hi, king->transform().localPosition.x);
    }
    EXPECT_EQ(lo, 930);
    EXPECT_EQ(hi, 990);
  }
}

// ------------------------------------------------------------------ light and screen shift

TEST(SceneryLight, DarkForTheDelayThenDimsToNothingEachTimeItShows) {
  WorldScene w;
  w.frames(1);
  zb::SceneObject* o = Spawn(w, "flash", {"Sprite"});
  // Hidden before the light is attached, so that its first showing happens in the loop, after the
  // delay and duration are set.
  o->SetActive(false);
  o->GetComponent<zb::Sprite>()->color.a = 0.8f;
  o->attach(zb::ComponentRegistry::instance().create("DestroyLight"));
  auto* light = o->GetComponent<DestroyLight>();
  light->delay = 0.5f;
  light->duration = 1;
  zb::Sprite* s = o->GetComponent<zb::Sprite>();
  // The first round leaves the sprite at 0. Reaching 0.4 again in the second shows that the light
  // remembers the 0.8 and does not start from the current value.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    o->SetActive(true);
    w.run(0.25);
    EXPECT_EQ(s->color.a, 0);
    w.run(0.75);  // half way through the fade
    // One second after showing: 0.5 s of delay, then half of the 1 s fade, which leaves half of
    // 0.8.
    EXPECT_NEAR(s->color.a, 0.4f, 0.02f);
    w.run(0.6);
    EXPECT_EQ(s->color.a, 0);
    o->SetActive(false);
  }
}

// The shift is half the difference between the screen's width, scaled to a height of 640, and 960.
// For 720 x 1280 that is (360 - 960) / 2 = -300. A height of 0 gives 0 instead of a division by
// zero.
TEST(SceneryStartPos, ShiftFollowsTheScreenShape) {
  struct Case {
    float w, h, shift;
  };
  const Case cases[] = {{720, 1280, -300}, {960, 640, 0}, {1920, 1080, (1920.0f / 1080 * 640 - 960) / 2},
                        {800, 0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(StartPos::Shift(c.w, c.h), c.shift) << c.w << "x" << c.h;

  WorldScene w;
  w.frames(1);
  zb::SceneObject* left = Spawn(w, "left", {"StartPos"}, {100, 5, 0});
  zb::SceneObject* right = Spawn(w, "right", {"StartPos"}, {100, 5, 0});
  // Set before the first frame, in which the shift is applied. The left object subtracts the shift
  // of -300 and this one adds it, so they move in opposite directions.
  right->GetComponent<StartPos>()->aLeft = false;
  w.frames(1);
  EXPECT_EQ(left->transform().localPosition.x, 100 + 300);  // the game's screen is the canvas
  EXPECT_EQ(right->transform().localPosition.x, 100 - 300);
  EXPECT_EQ(left->transform().localPosition.y, 5);
}

// ------------------------------------------------------------------ press-down buttons

class SceneryPress : public ::testing::Test {
 protected:
  // The director's train, brought on screen.
  zb::SceneObject* TrainOnScreen() {
    w.frames(1);
    auto* director = w.component<SceneryDirector>("/World/Scenery/SceneryDirector");
    director->SendTrain();
    for (const auto& c : director->gameObject().children())
      if (c->name == "train" && c->activeSelf()) {
        // Parked in the middle with no speed; otherwise it would run on at 400 a second and leave
        // the point that the tests press.
        c->transform().localPosition.x = 0;
        c->GetComponent<STrain>()->speed = 0;
        return c.get();
      }
    return nullptr;
  }
  WorldScene w;
};

TEST_F(SceneryPress, ThePressItselfSendsTheMessageNotTheRelease) {
  zb::SceneObject* train = TrainOnScreen();
  ASSERT_NE(train, nullptr);
  // Lets the new position take effect before the screen rectangle is read.
  w.frames(1);
  w.sounds();
  const zb::Vec2 at = w.scene.screenRectOf(*train)->center();
  // Makes sure that nothing else covers the train at this point, so a failure below is about the
  // press itself.
  ASSERT_EQ(w.scene.Raycast(at), train);
  w.scene.input().press(1, at);
  w.frames(1);
  EXPECT_TRUE(Played(w.sounds(), "train")) << "answered on the way down";
  w.run(0.5);  // held: no repeat
  w.scene.input().release(1, at);
  w.frames(2);
  // Covers everything since the last reading, both the half second of holding and the release.
  EXPECT_FALSE(Played(w.sounds(), "train"));
}

TEST_F(SceneryPress, SomethingInFrontTakesThePress) {
  zb::SceneObject* train = TrainOnScreen();
  ASSERT_NE(train, nullptr);
  w.frames(1);
  const zb::Vec2 at = w.scene.screenRectOf(*train)->center();
  zb::Canvas* canvas = w.scene.FindObjectOfType<zb::Canvas>();
  ASSERT_NE(canvas, nullptr);
  zb::SceneObject* cover = w.scene.createObject("cover", &canvas->gameObject());
  // Turns screen coordinates, counted from the top left, into the canvas's own, counted from its
  // centre with y upward: (360, 140) becomes (0, 500).
  cover->transform().localPosition = {at.x - 360, 640 - at.y, 0};
  // A collider alone, with nothing drawn, is enough to take the press away from the train.
  auto* c = cover->AddComponent<zb::Collider>();
  c->width = c->height = 100;
  w.sounds();
  w.scene.input().press(1, at);
  w.frames(1);
  w.scene.input().release(1, at);
  w.frames(1);
  EXPECT_FALSE(Played(w.sounds(), "train"));
}

TEST_F(SceneryPress, AButtonWithoutAColliderGetsOneAndPassesItsParameter) {
  w.frames(1);
  // Placed far above the button, so the message has to arrive through the target field and not
  // through the press position.
  zb::SceneObject* target = Spawn(w, "tractor", {"Tractor"}, {0, 2000, 0});
  zb::SceneObject* o = Spawn(w, "stopper", {"Sprite"}, {0, 808, 0});
  zb::Sprite* s = o->GetComponent<zb::Sprite>();
  s->width = s->height = 200;
  s->order = 500;
  // Attached only once the sprite has its size; the collider must be there right after this,
  // before any frame runs.
  o->attach(zb::ComponentRegistry::instance().create("PressDownButton"));
  auto* b = o->GetComponent<PressDownButton>();
  b->target = target;
  b->message = "stop";
  ASSERT_NE(o->GetComponent<zb::Collider>(), nullptr);
  w.frames(1);
  const zb::Vec2 at = w.scene.screenRectOf(*o)->center();
  w.scene.input().press(1, at);
  w.frames(1);
  EXPECT_EQ(target->GetComponent<Tractor>()->sp, 0);
  // The first press has to end before the same pointer can press again below.
  w.scene.input().release(1, at);
  w.frames(1);

  // With a parameter: the sound player's Play takes the sound name.
  zb::SceneObject* sounds = w.scene.createObject("player", w.scene.find("/World"));
  sounds->attach(zb::ComponentRegistry::instance().create("SoundManager"));
  // The same button is pointed at another object, so target, message and parameter must be read at
  // the press and not kept from the first use.
  b->target = sounds;
  b->message = "Play";
  b->parameter = "gun";
  w.sounds();
  w.scene.input().press(1, at);
  w.frames(1);
  EXPECT_TRUE(Played(w.sounds(), "gun"));
}

}  // namespace
