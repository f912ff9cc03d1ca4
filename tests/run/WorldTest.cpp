// The moving scene of the game scene: the scrolling layers and the sprint backdrop, the wheels,
// the challenge cameras, the bike parts flying onto the bicycle and the rocket.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldScene.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "run/Bupum.h"
#include "run/BupumManager.h"
#include "run/RollingBG.h"
#include "run/Rotate.h"
#include "run/SprintBG.h"
#include "run/ZoomCam_1.h"

namespace {

using world_test::WorldScene;

// The order, near to far, is shared with LayerCase::speed and the depth table further down, which
// are indexed alongside it.
const char* const kLayers[] = {"/World/Backdrop/RollingBG", "/World/Backdrop/RollingBG_1",
                               "/World/Backdrop/RollingBG_2"};

// ------------------------------------------------------------------ the scrolling layers

struct LayerCase {
  const char* what;
  // Decides how the speed total is read: "power" first subtracts what the load holds, while the
  // other places in the table use the total as it is.
  const char* place;
  int powerIndex;
  long long total;
  bool sprint;
  float speed[3];  // RollingBG, RollingBG_1, RollingBG_2
  long long stored;  // what every layer leaves in its GameVar slot
};

// A layer's speed is a factor times the effective speed plus an offset, so 3 gives 410, 35 and 5.
// The effective speed is ten times larger in a sprint and is capped per layer at 450, 2000 and
// 10000. At zero the offset is dropped too, so the road stands still. The stored value is taken
// before sprint and cap.
const LayerCase kLayerCases[] = {
    {"standing road", "madang", 1, 0, false, {0, 0, 0}, 0},
    {"no speed even in a sprint", "madang", 1, 0, true, {0, 0, 0}, 0},
    {"starting speed", "madang", 1, 3, false, {3 * 70 + 200, 3 * 10 + 5, 3 * 1.5f + 0.5f}, 3},
    {"sprint times ten", "madang", 1, 3, true, {30 * 70 + 200, 30 * 10 + 5, 30 * 1.5f + 0.5f}, 3},
    {"near layer capped by the sprint at 45", "speed", 1, 45, true,
     {450 * 70 + 200, 450 * 10 + 5, 450 * 1.5f + 0.5f}, 45},
    {"45 without a sprint is under every cap", "speed", 1, 45, false,
     {45 * 70 + 200, 45 * 10 + 5, 45 * 1.5f + 0.5f}, 45},
    {"middle layer capped at 2000", "race", 1, 2500, false,
     {450 * 70 + 200, 2000 * 10 + 5, 2500 * 1.5f + 0.5f}, 2500},
    {"far layer capped at 10000", "madang", 1, 123456, false,
     {450 * 70 + 200, 2000 * 10 + 5, 10000 * 1.5f + 0.5f}, 123456},
    // Load 25 holds still up to 210 and pulls the surplus above it.
    {"power: the load holds the hero", "power", 25, 200, false, {0, 0, 0}, 0},
    {"power: the surplus moves the road", "power", 25, 250, false,
     {40 * 70 + 200, 40 * 10 + 5, 40 * 1.5f + 0.5f}, 40},
};

TEST(WorldLayers, SpeedFromTheSpeedChangeEventByPlaceSprintAndCap) {
  WorldScene w;
  // The layers start listening to the speed event in their first frame. Without it the ChangeSpeed
  // calls below would reach none of them.
  w.frames(1);
  // All cases share one scene, so an event also has to overwrite whatever the previous case left
  // in the layers and their slots.
  for (const LayerCase& c : kLayerCases) {
    SCOPED_TRACE(c.what);
    GameVar.place = c.place;
    GameVar.select_power_index = c.powerIndex;
    GameVar.zur_speed_big_total = c.total;
    GameVar.SPRINT = c.sprint;
    w.game->ChangeSpeed();
    for (int i = 0; i < 3; ++i)
      EXPECT_FLOAT_EQ(w.component<RollingBG>(kLayers[i])->ScrollSpeed, c.speed[i]) << kLayers[i];
    EXPECT_EQ(GameVar.bg_1_temp, c.stored);
    EXPECT_EQ(GameVar.bg_2_temp, c.stored);
    EXPECT_EQ(GameVar.bg_3_temp, c.stored);
  }
}

TEST(WorldLayers, RaisingTheEventBeforeAnyLayerStartedIsHarmless) {
  WorldScene w;
  // A listening near layer would take 10 * 70 + 200 = 900 from this total, so the 0 expected below
  // shows that the event passed it by.
  GameVar.zur_speed_big_total = 10;
  w.game->ChangeSpeed();  // nothing has started yet
  EXPECT_FLOAT_EQ(w.component<RollingBG>(kLayers[0])->ScrollSpeed, 0);
}

TEST(WorldLayers, PedallingScrollsEachLayerByItsSpeedAndStandingFreezesIt) {
  WorldScene w;
  GameVar.zur_speed_big_total = 3;
  w.frames(1);
  w.game->ChangeSpeed();
  std::vector<float> before;
  for (const char* path : kLayers) before.push_back(w.object(path)->transform().localPosition.x);

  // The scroll speeds are already set by the event above. With sp_lv at 0 the layers must hold
  // still all the same.
  GameVar.sp_lv = 0;
  w.run(0.5);
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(w.object(kLayers[i])->transform().localPosition.x, before[i]) << kLayers[i];

  GameVar.sp_lv = 2;
  w.run(0.5);
  const float depth[] = {100, 269, 447};
  for (int i = 0; i < 3; ++i) {
    const zb::Vec3 p = w.object(kLayers[i])->transform().localPosition;
    // Scrolling goes to the left, so x falls. With a total of 3 the near layer moves about 410 *
    // 0.5 = 205 in the half second, and the far one only 2.5.
    const float moved = before[i] - p.x;
    EXPECT_NEAR(moved, w.component<RollingBG>(kLayers[i])->ScrollSpeed * 0.5f, 0.5f) << kLayers[i];
    EXPECT_EQ(p.y, 816);
    EXPECT_EQ(p.z, depth[i]);
  }
}

TEST(WorldLayers, TapsOnTheRoadSetTheLayersGoing) {
  WorldScene w([] { GameVar.zur_speed_big_total = 0; });
  w.frames(1);
  const float x0 = w.object(kLayers[0])->transform().localPosition.x;
  // The taps are about a tenth of a second apart, so a check half a second after the first one
  // still finds several and the hero does not stop before the assertions.
  for (int i = 0; i < 6; ++i) {
    w.scene.input().press(1, {360, 760});
    // The press has to last for a frame to be seen, and it is released afterwards so that the next
    // round begins a new touch.
    w.frames(1);
    w.scene.input().release(1, {360, 760});
    w.run(0.1);
  }
  ASSERT_GT(GameVar.sp_lv, 0);
  // The start-up speed total is the base speed, so the road moves.
  EXPECT_GT(w.component<RollingBG>(kLayers[0])->ScrollSpeed, 200);
  EXPECT_LT(w.object(kLayers[0])->transform().localPosition.x, x0);
}

TEST(WorldLayers, WrapFromTheLeftEndBackTo51) {
  WorldScene w;
  w.frames(1);
  GameVar.sp_lv = 2;
  for (const char* path : kLayers) {
    SCOPED_TRACE(path);
    auto* layer = w.component<RollingBG>(path);
    // This is a reference into the transform, so assigning p.x below moves the layer, and the same
    // variable shows the result of the next frame.
    zb::Vec3& p = w.object(path)->transform().localPosition;
    layer->ScrollSpeed = 1000;
    p.x = -2340;  // the next frame steps about 3.9 to the left: still inside
    w.frames(1);
    EXPECT_GT(p.x, -2347);
    EXPECT_LT(p.x, -2340);
    // A step of 1000 / 256, about 3.9, would reach -2348.9, which is past the end at -2347. The
    // layer is then put at 51 exactly, and the overshoot is not carried over.
    p.x = -2345;  // the next step crosses the end
    w.frames(1);
    EXPECT_EQ(p.x, 51);
    // Starting one step short of the end makes the layer land on -2347 itself, which must already
    // count as the end and wrap.
    p.x = -2347 + 1000 * w.scene.time().smoothDeltaTime;  // lands exactly on the end
    w.frames(1);
    EXPECT_EQ(p.x, 51);
  }
}

TEST(WorldLayers, SprintBackdropRushesAndWrapsOnlyWhileShown) {
  WorldScene w;
  w.frames(1);
  zb::SceneObject* bg = w.object("/World/Backdrop/Sprint_BG");
  ASSERT_NE(bg->GetComponent<SprintBG>(), nullptr);
  EXPECT_FALSE(bg->activeSelf());
  const float x0 = bg->transform().localPosition.x;
  w.run(0.1);
  // The backdrop is inactive, so its position may not change while time passes for the rest of the
  // scene.
  EXPECT_EQ(bg->transform().localPosition.x, x0);

  bg->SetActive(true);
  w.frames(2);  // the first frame starts it
  const float x1 = bg->transform().localPosition.x;
  w.frames(1);
  // At 15000 a second one frame of 1/256 s moves it by about 58.6.
  EXPECT_NEAR(x1 - bg->transform().localPosition.x, 15000 * w.scene.time().smoothDeltaTime, 0.01f);
  EXPECT_EQ(bg->transform().localPosition.y, 816);
  EXPECT_EQ(bg->transform().localPosition.z, -980);
  // 15000 a second crosses the whole range within a fifth of a second, and comes back at 51.
  bool wrapped = false;
  float last = bg->transform().localPosition.x;
  // Sixty frames are about 0.23 s, while the range from 51 to -2347 takes about 0.16 s, so at
  // least one wrap falls inside the loop.
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    const float x = bg->transform().localPosition.x;
    EXPECT_GT(x, -2347);
    EXPECT_LE(x, 51);
    // The movement is leftward, so a larger x than in the frame before can only mean a wrap.
    if (x > last) {
      wrapped = true;
      EXPECT_EQ(x, 51);
    }
    last = x;
  }
  EXPECT_TRUE(wrapped);
}

// ------------------------------------------------------------------ the wheels

Rotate* Wheel(WorldScene& w, const char* name) {
  return w.component<Rotate>(std::string("/World/Rider/Deokki/") + name);
}

TEST(WorldWheels, BetterTyresTurnTwiceAsFast) {
  struct Case {
    int tire_sort;
    float factor;
  };
  // The factor changes between sorts 1 and 2 and does not grow after that: 400 stays 400 for sorts
  // 0 and 1 and becomes 800 for 2, 3 and 4.
  const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}};
  WorldScene w;
  w.frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tire_sort);
    GameVar.tire_sort = c.tire_sort;
    for (const char* name : {"left_tire", "right_tire"}) {
      Rotate* wheel = Wheel(w, name);
      wheel->SetSpeed(400);
      EXPECT_FLOAT_EQ(wheel->sp, 400 * c.factor) << name;
    }
  }
}

TEST(WorldWheels, TurnClockwiseBySpeedTimesFrameTime) {
  WorldScene w;
  w.frames(1);
  Rotate* wheel = Wheel(w, "right_tire");
  wheel->SetSpeed(512);
  const float a0 = wheel->angle;
  w.frames(64);  // a quarter of a second
  // 512 degrees a second for a quarter of a second is 128 degrees, and turning clockwise lowers
  // the angle.
  EXPECT_NEAR(wheel->angle, a0 - 128, 0.01f);
  // The rotation on the transform stays 2 degrees above the wheel's own angle, so the two must not
  // be treated as the same number.
  EXPECT_NEAR(wheel->gameObject().transform().localRotation, a0 - 128 + 2, 0.01f);
}

struct HopCase {
  const char* what;
  int partsAtStart;
  int partsLater;  // set after the first wait, -1: unchanged
  int sp_lv;
  // Also tells whether the routine got through: 1 is the wait it begins with, and it remains when
  // too many parts keep it from choosing another.
  float tireTime;  // after the first wait and a little more
};

// The limit is 16 parts: a bike with 16 still hops and one with 17 does not. The wait for the next
// look gets shorter as the speed state rises, from 5 s at rest to 0.2 s in a sprint.
const HopCase kHopCases[] = {
    {"standing: next look in 5 s", 0, -1, 0, 5},
    {"base rate: 3 s", 16, -1, 2, 3},
    {"fast: 0.5 s", 3, -1, 4, 0.5f},
    {"sprint: 0.2 s", 3, -1, 5, 0.2f},
    {"a loaded bike never hops", 17, -1, 4, 1},
    {"passing 16 parts stops the hops", 10, 17, 4, 1},
};

TEST(WorldWheels, HopRoutineOnlyOnALightBike) {
  for (const HopCase& c : kHopCases) {
    SCOPED_TRACE(c.what);
    WorldScene w([&] { GameVar.bupum_index = c.partsAtStart; });
    Rotate* wheel = Wheel(w, "left_tire");
    // The wheel gets an animator with a single known clip, so that a hop can be recognised by the
    // clip's name.
    zb::Animator* hop = wheel->gameObject().AddComponent<zb::Animator>();
    ASSERT_TRUE(hop->setClips(R"([{"name": "flyup", "length": 0.2, "loop": false, "keys": []}])"));
    wheel->TireAni = hop;
    if (c.partsLater >= 0) GameVar.bupum_index = c.partsLater;
    GameVar.sp_lv = c.sp_lv;
    // Just past the first wait of 1 s. Even the shortest follow-up, 0.2 s, is not due yet, so only
    // the first look has happened.
    w.run(1.1);
    EXPECT_FLOAT_EQ(wheel->tire_time, c.tireTime);
    // The hop plays only if the hero is moving and the routine was not held off by the number of
    // parts. At rest the routine still picks its 5 s wait but plays nothing.
    EXPECT_EQ(hop->currentClip() == "flyup", c.sp_lv > 0 && c.tireTime != 1);
  }
}

// ------------------------------------------------------------------ the challenge cameras

struct CamCase {
  const char* place;
  int powerIndex;
  int level;
  const char* target;  // "start", "1", "container", "sheep", "planet", "" = unchanged
  float zoom, zoomSpeed, camSpeed;
};

// Level 2 pulls back and level 1 returns to the start. Only "power" looks at the load: up to 10
// keeps the ordinary view, 11 to 16 shows the container, 17 to 19 the sheep, and from 20 the
// planet, where the return is faster too. Other levels, and other places such as "madang", change
// nothing.
const CamCase kCamCases[] = {
    {"speed", 1, 2, "1", 0.4f, 0.1f, 80},
    {"race", 1, 2, "1", 0.4f, 0.1f, 80},
    {"pvp", 1, 2, "1", 0.4f, 0.1f, 80},
    {"speed", 1, 1, "start", 0.8f, 1.3f, 1500},
    {"pvp", 30, 1, "start", 0.8f, 1.3f, 1500},
    {"power", 2, 2, "1", 0.4f, 1.0f, 700},
    {"power", 10, 2, "1", 0.4f, 1.0f, 700},
    {"power", 11, 2, "container", 0.2f, 1.0f, 1000},
    {"power", 16, 2, "container", 0.2f, 1.0f, 1000},
    {"power", 17, 2, "sheep", 0.15f, 1.0f, 1300},
    {"power", 19, 2, "sheep", 0.15f, 1.0f, 1300},
    {"power", 20, 2, "planet", 0.08f, 2.3f, 7400},
    {"power", 24, 2, "planet", 0.08f, 2.3f, 7400},
    {"power", 10, 1, "start", 0.8f, 1.3f, 1500},
    {"power", 19, 1, "start", 0.8f, 1.3f, 1500},
    {"power", 20, 1, "start", 0.8f, 2.0f, 7000},
    {"speed", 1, 3, "", 0, 0, 0},
    {"power", 20, 0, "", 0, 0, 0},
    {"madang", 1, 2, "", 0, 0, 0},
};

TEST(WorldCameras, SetLevelPicksTargetZoomAndSpeedsByPlaceAndLoad) {
  for (const char* path : {"/World/ZoomCam_1", "/World/ZoomCam_2", "/World/ZoomCam_3"}) {
    SCOPED_TRACE(path);
    WorldScene w;
    zb::SceneObject* o = w.object(path);
    o->SetActive(true);
    w.frames(1);
    ZoomCam_1* cam = o->GetComponent<ZoomCam_1>();
    // The camera's own start is read from the scene, not written into the test, because the four
    // far targets keep its x and differ only in height.
    const zb::Vec3 start = cam->start;
    EXPECT_EQ(cam->target_futhur_1, (zb::Vec3{start.x, 669, -1000}));
    EXPECT_EQ(cam->target_futhur_container, (zb::Vec3{start.x, 1042, -1000}));
    EXPECT_EQ(cam->target_futhur_sheep, (zb::Vec3{start.x, 1486, -1000}));
    EXPECT_EQ(cam->target_futhur_planet, (zb::Vec3{start.x, 3029, -1000}));
    for (const CamCase& c : kCamCases) {
      SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.powerIndex) + " level " +
                   std::to_string(c.level));
      GameVar.place = c.place;
      GameVar.select_power_index = c.powerIndex;
      // A marker state, so "unchanged" shows.
      cam->target = {1, 2, 3};
      // 9 is not a value that appears in the table, so a setting that SetLevel leaves alone is
      // told apart from one it sets.
      cam->zoomfactor = 9;
      cam->zoom_speed = 9;
      cam->cam_speed = 9;
      cam->SetLevel(c.level);
      const std::string t = c.target;
      const zb::Vec3 want = t == "start"       ? start
                            : t == "1"         ? cam->target_futhur_1
                            : t == "container" ? cam->target_futhur_container
                            : t == "sheep"     ? cam->target_futhur_sheep
                            : t == "planet"    ? cam->target_futhur_planet
                                               : zb::Vec3{1, 2, 3};
      EXPECT_EQ(cam->target, want);
      EXPECT_FLOAT_EQ(cam->zoomfactor, t.empty() ? 9 : c.zoom);
      EXPECT_FLOAT_EQ(cam->zoom_speed, t.empty() ? 9 : c.zoomSpeed);
      EXPECT_FLOAT_EQ(cam->cam_speed, t.empty() ? 9 : c.camSpeed);
    }
  }
}

TEST(WorldCameras, GlideTowardTargetAndZoomAtTheirSpeeds) {
  WorldScene w;
  zb::SceneObject* o = w.object("/World/ZoomCam_1");
  o->SetActive(true);
  w.frames(1);
  ZoomCam_1* cam = o->GetComponent<ZoomCam_1>();
  GameVar.place = "speed";
  cam->SetLevel(2);  // 80 units and 0.1 zoom a second
  const zb::Vec3 p0 = o->transform().localPosition;
  w.run(1);
  const zb::Vec3 p1 = o->transform().localPosition;
  // The camera covers 80 units in the first second, measured along the straight line. The
  // tolerance allows for a frame's difference.
  EXPECT_NEAR((p1 - p0).length(), 80, 0.5f);
  EXPECT_NEAR(cam->cam->zoom, 0.8f - 0.1f, 0.002f);
  w.run(60);  // long enough to arrive, and to stay there
  // Exact equality is intended: the glide has to end on the target and not swing around it. The
  // zoom arrives long before, since the 0.3 still missing takes 3 s at 0.1 a second.
  EXPECT_EQ(o->transform().localPosition, cam->target_futhur_1);
  EXPECT_FLOAT_EQ(cam->cam->zoom, 0.4f);
}

// ------------------------------------------------------------------ the bike parts

zb::SceneObject* Part(WorldScene& w, int k) {
  // The parts are children named by their number, from 1 to 32, which is the same number that
  // bupum_index uses.
  return w.object("/World/Rider/Deokki/BupumManager/" + std::to_string(k));
}

TEST(WorldParts, OwnedPartsAppearOneByOneTenASecond) {
  WorldScene w([] { GameVar.bupum_index = 5; });
  w.frames(1);  // the manager starts
  // The times are measured from the end of the first frame, because the manager's schedule begins
  // when it starts and not when the scene is built.
  const double t0 = w.scene.time().time;
  auto runUntil = [&](double t) {
    while (w.scene.time().time + WorldScene::kFrame / 2 < t) w.frames(1);
  };
  for (int k = 1; k <= 5; ++k) {
    // Looking one frame before and one frame after the due time pins the moment down. Part 3, for
    // example, must be hidden just before 0.3 s and visible just after it.
    runUntil(t0 + 0.1 * k - WorldScene::kFrame);
    EXPECT_FALSE(Part(w, k)->activeSelf()) << "part " << k << " early";
    runUntil(t0 + 0.1 * k + WorldScene::kFrame);
    EXPECT_TRUE(Part(w, k)->activeSelf()) << "part " << k << " at " << k * 0.1 << " s";
  }
  w.run(1);
  EXPECT_FALSE(Part(w, 6)->activeSelf());
  // Once the last owned part is out, the counter is back at 0 and no repeating call is left, so a
  // later single part does not start the whole row again.
  EXPECT_EQ(w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->auto_index, 0);
  EXPECT_FALSE(w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->IsInvoking());
}

TEST(WorldParts, NoPartsOwnedNothingFliesIn) {
  WorldScene w;
  w.run(2);
  for (int k = 1; k <= 32; ++k) EXPECT_FALSE(Part(w, k)->activeSelf()) << k;
}

TEST(WorldParts, EachPartKnowsItsPlaceAndDrawingOrder) {
  WorldScene w;
  w.frames(1);
  struct Spot {
    int part;
    float x, y;
    int order;
  };
  const Spot spots[] = {{1, 1308.4f, 942.2f, 50}, {12, 1291, 911, 100}, {17, 739, 890, 60},
                        {22, 618.4f, 1058.1f, 82}, {31, 655.3f, 952.8f, 83}, {32, 1152, 966, 71}};
  for (const Spot& s : spots) {
    GameVar.bupum_index = s.part;
    // SetPart sends out only the part whose number is in bupum_index, so the index must be set
    // before the call.
    w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->SetPart();
    Bupum* b = Part(w, s.part)->GetComponent<Bupum>();
    EXPECT_EQ(b->target, (zb::Vec3{s.x, s.y, 0})) << s.part;
    ASSERT_NE(b->img, nullptr);
    EXPECT_EQ(b->img->order, s.order) << s.part;
  }
}

TEST(WorldParts, APartFliesAtMost5000ASecondAndStopsOnItsPlace) {
  WorldScene w;
  w.frames(1);
  GameVar.bupum_index = 9;
  w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->SetPart();
  zb::SceneObject* p = Part(w, 9);
  Bupum* b = p->GetComponent<Bupum>();
  const zb::Vec3 from = p->transform().localPosition;
  w.run(0.1);  // five physics steps of 100
  // Physics steps are 0.02 s apart, so a part moves at most 5000 * 0.02 = 100 in each, and five
  // steps make 500.
  EXPECT_NEAR((from - p->transform().localPosition).length(), 500, 1);
  w.run(2);
  // The position must match exactly. The last step is shortened to end on the target, and this
  // comparison would fail on an overshoot.
  EXPECT_EQ(p->transform().localPosition, b->target);
  EXPECT_TRUE(b->STOP);
  EXPECT_FALSE(b->enabled()) << "an owned part that landed moves no more";
  EXPECT_TRUE(p->activeSelf()) << "the bell stays where it landed";
}

struct ArrivalCase {
  int part;
  // Whether the part's own object remains visible after landing. The others vanish once they have
  // changed the hero or the bicycle.
  bool staysShown;
  const char* bicycle;  // "" = unchanged from "cycle_basic"
  const char* tyres;    // "" = unchanged from "tire_basic"
  int tireSort;         // GameVar.tire_sort afterwards
  const char* outfit;   // a piece of the hero shown afterwards, "" = none
};

// Parts 3 and 6 swap the frame; 7, 11 and 29 swap both tyres and raise tire_sort to 2, 3 and 4.
// Part 17 shows no change in these columns; its effect on the wheels is covered by the test of the
// tyre parts.
const ArrivalCase kArrivals[] = {
    {1, true, "", "", 1, ""},
    {2, true, "", "", 1, ""},
    {3, false, "cycle_basic_2", "", 1, ""},
    {4, false, "", "", 1, "torso/head/고글라인"},
    {5, false, "", "", 1, "torso/배낭"},
    {6, false, "cycle_basic_3", "", 1, ""},
    {7, false, "", "tire_1", 2, ""},
    {8, false, "", "", 1, "torso/head/헬멧"},
    {9, true, "", "", 1, ""},
    {11, false, "", "tire_2", 3, ""},
    {15, false, "", "", 1, "torso/head/헬멧_1_라인"},
    {16, false, "", "", 1, "torso/청자켓"},
    {17, false, "", "", 1, ""},
    {23, false, "", "", 1, "torso/가죽자켓"},
    {24, false, "", "", 1, "torso/head/뉴_핼멧"},
    {25, true, "", "", 1, ""},
    {27, true, "", "", 1, ""},
    {29, false, "", "tire_3", 4, ""},
    {30, false, "", "", 1, "torso/블랙수트"},
    {32, true, "", "", 1, ""},
};

TEST(WorldParts, ArrivalEffectsOnTheBicycleAndTheHero) {
  for (const ArrivalCase& c : kArrivals) {
    SCOPED_TRACE("part " + std::to_string(c.part));
    WorldScene w;
    w.frames(1);
    zb::SceneObject* hero = &w.hero->gameObject();
    GameVar.bupum_index = c.part;  // just obtained: only this one flies in
    // Empties the record of sounds, so that the "part" sound found below belongs to this arrival
    // and not to the start of the scene.
    w.sounds();
    w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->SetPart();
    w.run(1.5);
    zb::SceneObject* p = Part(w, c.part);
    EXPECT_TRUE(p->GetComponent<Bupum>()->STOP);
    EXPECT_EQ(p->activeSelf(), c.staysShown);
    EXPECT_EQ(hero->child("cycle")->GetComponent<zb::Sprite>()->sprite,
              *c.bicycle ? c.bicycle : "cycle_basic");
    for (const char* tyre : {"left_tire", "right_tire"})
      EXPECT_EQ(hero->child(tyre)->GetComponent<zb::Sprite>()->sprite, *c.tyres ? c.tyres : "tire_basic")
          << tyre;
    EXPECT_EQ(GameVar.tire_sort, c.tireSort);
    // Only the piece named in the table is looked at. For a part without one, nothing is claimed
    // about the hero's clothes.
    if (*c.outfit) {
      EXPECT_TRUE(hero->Find(c.outfit)->activeSelf()) << c.outfit;
    }
    const std::vector<std::string> played = w.sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "part"), played.end());
    EXPECT_EQ(w.component<zb::Animator>("/World/Shake")->currentClip(), "camerashake_TB_One");
  }
}

TEST(WorldParts, TyrePartsPopAndMoveTheHerosWheels) {
  struct Case {
    int part;
    float leftX, rightX, leftScale, rightScale;
  };
  // The left wheel ends the same in all three cases. The right one moves from 128 to 128.0391 with
  // part 27 and to 134.291 with part 29, which also enlarges it to 1.45.
  const Case cases[] = {{17, -61.44973f, 128, 1.33f, 1},
                        {27, -61.44973f, 128.0391f, 1.33f, 1},
                        {29, -61.44973f, 134.291f, 1.33f, 1.45f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    WorldScene w;
    w.frames(1);
    GameVar.bupum_index = c.part;
    w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->SetPart();
    w.run(1.5);
    zb::SceneObject* hero = &w.hero->gameObject();
    EXPECT_FLOAT_EQ(hero->child("left_tire")->transform().localPosition.x, c.leftX);
    EXPECT_FLOAT_EQ(hero->child("left_tire")->transform().localScale.x, c.leftScale);
    EXPECT_NEAR(hero->child("right_tire")->transform().localPosition.x, c.rightX, 1e-3);
    EXPECT_FLOAT_EQ(hero->child("right_tire")->transform().localScale.x, c.rightScale);
  }
  WorldScene w;
  w.frames(1);
  GameVar.bupum_index = 7;
  w.component<BupumManager>("/World/Rider/Deokki/BupumManager")->SetPart();
  // The animator is on the part's own picture, not on the hero's wheel, and part 7 is hidden after
  // landing, so it is picked up before the flight.
  zb::Animator* pop = Part(w, 7)->child("img")->GetComponent<zb::Animator>();
  ASSERT_NE(pop, nullptr);
  w.run(1.5);
  EXPECT_EQ(pop->currentClip(), "part");
}

TEST(WorldParts, TheNewFrameTakesTheStartingCoversAway) {
  WorldScene w([] { GameVar.bupum_index = 6; });
  w.run(0.45);  // parts 1..4 are out, 1 and 2 have landed
  EXPECT_TRUE(Part(w, 1)->activeSelf());
  EXPECT_TRUE(Part(w, 2)->activeSelf());
  w.run(2);
  // Parts 1 and 2 remain visible when they arrive alone, as the arrival table shows. It is the
  // landing of part 6 that removes them, so the order of arrival matters.
  EXPECT_FALSE(Part(w, 1)->activeSelf());
  EXPECT_FALSE(Part(w, 2)->activeSelf());
  EXPECT_FALSE(Part(w, 6)->activeSelf());
  EXPECT_EQ(w.hero->gameObject().child("cycle")->GetComponent<zb::Sprite>()->sprite, "cycle_basic_3");
}

TEST(WorldParts, ASavedBicycleIsRebuiltOnStart) {
  WorldScene w([] { GameVar.bupum_index = 32; });
  // The last of the 32 parts sets out after 3.2 s, so 5 s leaves time for it to land.
  w.run(5);
  EXPECT_EQ(GameVar.tire_sort, 4);
  zb::SceneObject* hero = &w.hero->gameObject();
  EXPECT_EQ(hero->child("cycle")->GetComponent<zb::Sprite>()->sprite, "cycle_basic_3");
  EXPECT_EQ(hero->child("left_tire")->GetComponent<zb::Sprite>()->sprite, "tire_3");
  EXPECT_TRUE(hero->Find("torso/head/뉴_핼멧")->activeSelf());
  EXPECT_TRUE(hero->Find("torso/블랙수트")->activeSelf());
  // Part 23 put this jacket on during the rebuild and part 30 replaced it with the suit. The later
  // outfit has to take the earlier one off.
  EXPECT_FALSE(hero->Find("torso/가죽자켓")->activeSelf());
  for (int k = 1; k <= 32; ++k) {
    Bupum* b = Part(w, k)->GetComponent<Bupum>();
    // Parts that hide after landing must have arrived as well, so this is checked for all 32 and
    // not only for the visible ones.
    EXPECT_TRUE(b->STOP) << k;
    EXPECT_EQ(Part(w, k)->transform().localPosition, b->target) << k;
  }
}

// ------------------------------------------------------------------ the rocket

// The world with `parts` on the bike after its first frame, and the boosters' news counted.
struct Boosters {
  explicit Boosters(int parts) : w([parts] { GameVar.bupum_index = parts; }) {
    // The counters are attached after this frame, so events raised while the scene starts are not
    // counted.
    w.frames(1);
    // The handlers hold a pointer to this object, so a Boosters must stay where it was built for
    // as long as its scene can raise events.
    w.game->aRocketEvent += [this] { ++fired; };
    w.game->aRocketEndEvent += [this] { ++ended; };
  }
  WorldScene w;
  int fired = 0, ended = 0;
};

TEST(WorldRocket, FirstRocketFiresTheBoosterLaterOnesBurnQuietly) {
  struct Case {
    int parts;
    bool rocketEvent;
    bool flame1, flame2;
  };
  // Below part 25 there is neither flame nor event. Part 25 raises the event and lights the first
  // flame, and from 26 on both flames burn without it.
  const Case cases[] = {{24, false, false, false}, {25, true, true, false}, {26, false, true, true},
                        {32, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts);
    Boosters b(c.parts);
    zb::SceneObject* rocket = b.w.object("/World/Rider/Deokki/Rocket");
    rocket->SetActive(true);
    // No frame runs between showing the rocket and this check, so the event has to be raised
    // during SetActive itself.
    EXPECT_EQ(b.fired, c.rocketEvent ? 1 : 0);
    EXPECT_EQ(rocket->child("effect_1")->activeSelf(), c.flame1);
    EXPECT_EQ(rocket->child("effect_2")->activeSelf(), c.flame2);
    rocket->SetActive(false);
    // The end is announced whenever the rocket is hidden, even if no start was announced, as with
    // 24 or 26 parts. Listeners must cope with an end that has no start before it.
    EXPECT_EQ(b.ended, 1);
    EXPECT_EQ(b.fired, c.rocketEvent ? 1 : 0);
  }
}

TEST(WorldSuperSpeed, ShowingItFiresTheBoostersAndFromPart27ItIsLarger) {
  struct Case {
    int parts;
    float scale;
  };
  // Unlike the rocket, this effect announces itself at any of these part counts, even with none.
  // Only its size depends on them, changing from 1 to 1.2 between parts 26 and 27.
  for (const Case& c : {Case{0, 1}, Case{26, 1}, Case{27, 1.2f}, Case{32, 1.2f}}) {
    SCOPED_TRACE(c.parts);
    Boosters b(c.parts);
    zb::SceneObject* effect = b.w.object("/World/Rider/Deokki/ChoSpeed");
    ASSERT_FALSE(effect->activeSelf());
    effect->SetActive(true);
    EXPECT_EQ(b.fired, 1);
    EXPECT_EQ(b.ended, 0);
    EXPECT_FLOAT_EQ(effect->child("effect")->transform().localScale.x, c.scale);
    EXPECT_FLOAT_EQ(effect->child("effect")->transform().localScale.y, c.scale);
    effect->SetActive(false);
    EXPECT_EQ(b.fired, 1);
    EXPECT_EQ(b.ended, 1);
  }
}

TEST(WorldRocket, RemovingTheSceneWithTheRocketShownIsSafe) {
  WorldScene w([] { GameVar.bupum_index = 26; });
  w.frames(1);
  w.object("/World/Rider/Deokki/Rocket")->SetActive(true);
  // Both effects are visible when the scene goes, so both run their hiding code during the
  // removal.
  w.object("/World/Rider/Deokki/ChoSpeed")->SetActive(true);
  w.scene.clear();  // the managers go first; neither effect may call them
  // Reaching this line is the whole test. The WorldScene destructor then clears the scene once
  // more, so clearing an empty scene has to work too.
  SUCCEED();
}

}  // namespace
