// The hero figure's outfit and positions, the wheels and the challenge cameras, on the real
// hero prefab inside the ride scene.
#include <gtest/gtest.h>

#include "RideScene.h"
#include "engine/Camera.h"
#include "run/SceneSearch.h"

using ride_test::RideScene;

namespace {

// A name that is not found also gives false, so only a true result proves that the object exists.
// Only the object's own flag is read, not those of its parents.
bool shown(RideScene& r, const char* name) {
  zb::SceneObject* o = ride::findNamed(r.hero->gameObject(), name);
  return o && o->activeSelf();
}

// The rows sit on both sides of each limit: denim from 16, leather from 23, the suit from 30. One
// scene serves all rows, so each step up must also hide the outfit before it.
TEST(HeroTest, ClothesFollowThePartCount) {
  struct Case {
    int parts;
    bool denim, leather, suit;
  } cases[] = {{15, false, false, false}, {16, true, false, false}, {22, true, false, false},
               {23, false, true, false},  {29, false, true, false}, {30, false, false, true},
               {32, false, false, true}};
  RideScene r;
  for (const Case& c : cases) {
    GameVar.bupum_index = c.parts;
    r.hero->SetCloth();
    EXPECT_EQ(shown(r, "청자켓"), c.denim) << c.parts;
    EXPECT_EQ(shown(r, "가죽자켓"), c.leather) << c.parts;
    EXPECT_EQ(shown(r, "블랙수트"), c.suit) << c.parts;
  }
}

TEST(HeroTest, ExactlyOneHelmetIsShown) {
  const char* helmets[] = {"고글라인", "헬멧", "헬멧_1_라인", "뉴_핼멧"};
  // Kept in the same order as the names above: setter k must show helmet k and hide the other
  // three, including the one left on by the previous round.
  void (Deokki::*setters[])() = {&Deokki::SetHelmet_1, &Deokki::SetHelmet_2, &Deokki::SetHelmet_3,
                                 &Deokki::SetHelmet_4};
  RideScene r;
  for (int k = 0; k < 4; ++k) {
    (r.hero->*setters[k])();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(r, helmets[i]), i == k) << k << "/" << i;
  }
}

TEST(HeroTest, BagTiredFaceAndPositions) {
  RideScene r;
  EXPECT_FALSE(shown(r, "배낭"));
  r.hero->SetBag();
  EXPECT_TRUE(shown(r, "배낭"));
  r.hero->SetTired(true);
  EXPECT_TRUE(shown(r, "힘든표정"));
  r.hero->SetTired(false);
  EXPECT_FALSE(shown(r, "힘든표정"));
  r.hero->Set_Deoki_first_position();
  EXPECT_EQ(r.hero->transform().localPosition, (zb::Vec3{-430.8f, 1157, 0}));
  r.hero->Set_Deoki_orizin_position();
  EXPECT_EQ(r.hero->transform().localPosition, (zb::Vec3{-430.8f, -187.6f, 0}));
}

TEST(HeroTest, TyreSetsPlaceTheWheels) {
  RideScene r;
  zb::Transform& left = r.hero->left_tire_t->transform();
  zb::Transform& right = r.hero->right_tire_t->transform();
  // A copy, not a reference like the two above, so it keeps the prefab's position for the check
  // that the first tyre set leaves the right wheel alone.
  const zb::Vec3 rightAtStart = right.localPosition;
  r.hero->SetTire_1();
  EXPECT_EQ(left.localPosition, (zb::Vec3{-61.44973f, 18.06909f, 0}));
  EXPECT_EQ(left.localScale, (zb::Vec2{1.33f, 1.33f}));
  EXPECT_EQ(right.localPosition, rightAtStart);
  r.hero->SetTire_2();
  EXPECT_EQ(right.localPosition, (zb::Vec3{128.0391f, -1.136887f, 0}));
  r.hero->SetTire_5();
  EXPECT_EQ(right.localPosition, (zb::Vec3{134.291f, 20.11981f, 0}));
  EXPECT_EQ(right.localScale, (zb::Vec2{1.45f, 1.45f}));
}

// Each pedal sound shows up as a new object named "bal", so counting those objects tells how many
// calls were heard. Of the two calls only the one before the sprint may add one.
TEST(HeroTest, PedalSoundIsSilentDuringASprint) {
  RideScene r;
  int before = 0;
  r.scene.forEachObject([&](zb::SceneObject& o) { before += o.name == "bal"; });
  r.hero->SoundOn();
  GameVar.SPRINT = true;
  // The clock is moved by hand without stepping a frame, so the sprint is the only reason left for
  // the second call to stay silent.
  r.scene.time().time += 1;  // past the pitch interval
  r.hero->SoundOn();
  int after = 0;
  r.scene.forEachObject([&](zb::SceneObject& o) { after += o.name == "bal"; });
  EXPECT_EQ(after, before + 1);
}

TEST(WheelTest, TurnsClockwiseAndBetterTyresTurnTwiceAsFast) {
  for (int sort : {1, 2, 4}) {
    // With 17 parts the wheel does not hop, as the next test shows, so only the turning is
    // measured here.
    RideScene r([&] { GameVar.tire_sort = sort; GameVar.bupum_index = 17; });
    Rotate* w = r.touch->aLeftTire;
    w->angle = 0;
    w->SetSpeed(256);
    EXPECT_FLOAT_EQ(w->sp, sort < 2 ? 256 : 512) << sort;
    r.frames(2);
    // The turn expected after the two frames is that of a single one: 256 / 256 = 1 for sort 1 and
    // 512 / 256 = 2 for the others, negative for clockwise.
    EXPECT_FLOAT_EQ(w->transform().localRotation, -w->sp / 256) << sort;
  }
}

TEST(WheelTest, HopsOnlyOnABikeOfSixteenPartsOrFewer) {
  struct Case {
    int parts;
    bool hops;
  } cases[] = {{16, true}, {17, false}};
  for (const Case& c : cases) {
    RideScene r([&] { GameVar.bupum_index = c.parts; });
    // Set after the scene is built, unlike the part count, which has to be in the record before
    // that.
    GameVar.sp_lv = 4;
    r.run(1.1);
    zb::Animator* hop = r.touch->aLeftTire->gameObject().GetComponent<zb::Animator>();
    EXPECT_EQ(hop->currentClip() == "flyup", c.hops) << c.parts;
    EXPECT_FLOAT_EQ(r.touch->aLeftTire->tire_time, c.hops ? 0.5f : 1) << c.parts;
  }
}

// In "power" the level 2 view climbs and widens in stages that begin at index 11, 17 and 20, from
// height 669 at zoom 0.4 up to 3029 at 0.08. Level 1 leads back to the start in each place listed.
TEST(ChallengeCameraTest, LevelsPickTargetAndZoomByPlaceAndPowerStage) {
  struct Case {
    const char* place;
    int powerIndex;
    int level;
    float targetY;  // 0: back at the start
    float zoom, zoomSpeed, camSpeed;
  } cases[] = {
      {"speed", 1, 2, 669, 0.4f, 0.1f, 80},     {"race", 1, 1, 0, 0.8f, 1.3f, 1500},
      {"pvp", 1, 2, 669, 0.4f, 0.1f, 80},       {"power", 10, 2, 669, 0.4f, 1.0f, 700},
      {"power", 11, 2, 1042, 0.2f, 1.0f, 1000}, {"power", 16, 1, 0, 0.8f, 1.3f, 1500},
      {"power", 17, 2, 1486, 0.15f, 1.0f, 1300}, {"power", 19, 2, 1486, 0.15f, 1.0f, 1300},
      {"power", 20, 2, 3029, 0.08f, 2.3f, 7400}, {"power", 23, 1, 0, 0.8f, 2.0f, 7000},
  };
  for (const Case& c : cases) {
    RideScene r;
    // Set after the scene is made, because its constructor resets the whole record.
    GameVar.place = c.place;
    GameVar.select_power_index = c.powerIndex;
    ZoomCam_1* cam = r.touch->aZoomCam_1;
    cam->SetLevel(c.level);
    const zb::Vec3 want = c.targetY == 0 ? cam->start : zb::Vec3{cam->start.x, c.targetY, -1000};
    EXPECT_EQ(cam->target, want) << c.place << c.powerIndex << "/" << c.level;
    EXPECT_FLOAT_EQ(cam->zoomfactor, c.zoom);
    EXPECT_FLOAT_EQ(cam->zoom_speed, c.zoomSpeed);
    EXPECT_FLOAT_EQ(cam->cam_speed, c.camSpeed);
  }
}

// Neither an unlisted level nor level 2 on the road may touch the camera, so the values are still
// those it began with.
TEST(ChallengeCameraTest, OtherLevelsAndTheRoadLeaveItAlone) {
  RideScene r;
  ZoomCam_1* cam = r.touch->aZoomCam_1;
  GameVar.place = "speed";
  cam->SetLevel(3);
  GameVar.place = "madang";
  cam->SetLevel(2);
  EXPECT_EQ(cam->target, cam->start);
  EXPECT_FLOAT_EQ(cam->zoomfactor, 0.8f);
  EXPECT_FLOAT_EQ(cam->cam_speed, 0);
}

TEST(ChallengeCameraTest, GlidesTowardItsTargetAndZoom) {
  RideScene r;
  zb::SceneObject* o = r.object("World/ZoomCam_1");
  o->SetActive(true);
  ZoomCam_1* cam = o->GetComponent<ZoomCam_1>();
  EXPECT_EQ(cam->start, (zb::Vec3{10, 20, -10}));
  GameVar.place = "speed";
  cam->SetLevel(2);
  r.run(1);
  const zb::Vec3 p = o->transform().localPosition;
  // The target (10, 669, -1000) is about 1184 units away, so after one second the camera is still
  // on its way and the distance covered equals its speed.
  EXPECT_NEAR((p - cam->start).length(), 80, 1);  // 80 units per second
  EXPECT_NEAR(cam->cam->zoom, 1 - 0.1f, 0.01f);   // from 1 toward 0.4 at 0.1 per second
}

TEST(ChallengeCameraTest, TheTapCheckAimsThePlacesCamera) {
  RideScene r([] { GameVar.place = "power"; GameVar.select_power_index = 5; });
  r.tap();
  r.run(0.15);  // the first check: base rate, far view and the tired face
  EXPECT_FLOAT_EQ(r.touch->aZoomCam_2->zoomfactor, 0.4f);
  // In this place the check drives the second camera; a speed of 0 shows that the first was never
  // given a level.
  EXPECT_FLOAT_EQ(r.touch->aZoomCam_1->cam_speed, 0);
  EXPECT_TRUE(shown(r, "힘든표정"));
  r.run(0.5);  // no tap: near view again, face relaxed
  EXPECT_FLOAT_EQ(r.touch->aZoomCam_2->zoomfactor, 0.8f);
  EXPECT_FALSE(shown(r, "힘든표정"));
}

}  // namespace
