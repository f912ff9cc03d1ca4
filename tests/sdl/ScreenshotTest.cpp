// The offscreen screenshot: a small scene with a picture in the world and a Korean label on a
// canvas comes out as a PNG with their pixels where they belong.
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "ShotPixels.h"
#include "TestArt.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"

namespace zb {
namespace {

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    art_.addBox();
    art_.add("bar", 200, 40, R"(<rect width="200" height="40" fill="#ffffff"/>)");
    scene_.setAssetDir(art_.dir());

    auto* cam = scene_.createObject("Camera")->AddComponent<Camera>();
    cam->clearColor = {0, 0, 1, 1};
    // The world: a red box at the centre, drawn at twice its size (the camera zooms in).
    cam->zoom = 2;
    auto* box = scene_.createObject("Box")->AddComponent<Sprite>();
    box->collection = "test";
    box->sprite = "box";
    auto* missing = scene_.createObject("Missing")->AddComponent<Sprite>();
    missing->collection = "test";
    missing->sprite = "not_drawn_yet";

    // The canvas: a label near the top and a half-filled gauge near the bottom.
    SceneObject* canvas = scene_.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* title = scene_.createObject("Title", canvas);
    title->transform().localPosition = {0, 400, 0};  // 240 px from the top
    auto* label = title->AddComponent<Label>();
    label->text = "<color=#FFFF00>골드</color> 부족 ゴールド Gold";
    label->size = 48;
    SceneObject* gauge = scene_.createObject("Gauge", canvas);
    gauge->transform().localPosition = {0, -500, 0};  // 1140 px from the top
    auto* image = gauge->AddComponent<Image>();
    image->collection = "test";
    image->sprite = "bar";
    image->fill = 0.5f;
    scene_.step(1.0f / 60);
  }

  SDL_Surface* shoot() { return zbtest::Shoot(scene_, art_.file("shot.png")); }
  static SDL_Color at(SDL_Surface* s, int x, int y) { return zbtest::PixelAt(s, x, y); }
  static bool is(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16;
  }

  zbtest::TestArt art_;
  Scene scene_;
};

TEST_F(Screenshot, PicturesAndTextLandWhereTheSceneSays) {
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  struct Probe {
    int x, y;
    int r, g, b;
    const char* what;
  };
  const Probe probes[] = {
      {360, 640, 255, 0, 0, "the box's centre"},
      {265, 545, 255, 0, 0, "inside the box, zoomed to 200 px"},
      {250, 640, 0, 0, 255, "just outside the zoomed box"},
      {20, 20, 0, 0, 255, "the camera's clear colour"},
      {300, 1140, 255, 255, 255, "the filled half of the gauge"},
      {420, 1140, 0, 0, 255, "the empty half of the gauge"},
  };
  for (const Probe& p : probes) EXPECT_TRUE(is(at(s, p.x, p.y), p.r, p.g, p.b)) << p.what;

  // The label: light letters in the band around y 240, spread across its width, yellow at its start.
  int lit = 0, yellow = 0, minX = 720, maxX = 0;
  for (int y = 200; y < 280; ++y)
    for (int x = 0; x < 720; ++x) {
      const SDL_Color c = at(s, x, y);
      if (c.r > 200 && c.g > 200 && c.b < 60) ++yellow;
      if (c.r > 200 && c.g > 200) {
        ++lit;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  EXPECT_GT(lit, 500);
  EXPECT_GT(yellow, 100);
  EXPECT_GT(maxX - minX, 300) << "the whole line should show, Korean, Japanese and Latin";
  EXPECT_LT(std::abs((minX + maxX) / 2 - 360), 20) << "centred on the label's position";
  // Nothing of the label strays far from its line.
  for (int x = 0; x < 720; ++x) EXPECT_TRUE(is(at(s, x, 150), 0, 0, 255)) << x;
  SDL_FreeSurface(s);
}

TEST_F(Screenshot, FollowsTheSceneFromShotToShot) {
  SDL_Surface* before = shoot();
  ASSERT_NE(before, nullptr);
  scene_.find("Box")->transform().localPosition = {-200, 0, 0};
  scene_.step(1.0f / 60);
  SDL_Surface* after = shoot();
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(is(at(before, 360, 640), 255, 0, 0));
  EXPECT_TRUE(is(at(after, 360, 640), 0, 0, 255));
  // At zoom 2 the box now spans screen x -140 to 60.
  EXPECT_TRUE(is(at(after, 30, 640), 255, 0, 0));
  EXPECT_TRUE(is(at(after, 90, 640), 0, 0, 255));
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
}

TEST_F(Screenshot, AScrollListShowsItsRowsOnlyInsideItsWindow) {
  // A 200 x 100 window centred at screen (360, 940) onto a row four times its size, and a
  // label row below the window.
  SceneObject* listObj = scene_.createObject("List", scene_.find("Canvas"));
  listObj->transform().localPosition = {0, -300, 0};
  auto* list = listObj->AddComponent<ScrollList>();
  list->width = 200;
  list->height = 100;
  SceneObject* rows = scene_.createObject("rows", listObj);
  list->content = rows;
  auto* big = scene_.createObject("big", rows)->AddComponent<Sprite>();
  big->collection = "test";
  big->sprite = "box";
  big->width = big->height = 400;
  SceneObject* below = scene_.createObject("below", rows);
  below->transform().localPosition = {0, -120, 0};
  below->AddComponent<Label>()->text = "<color=#FFFF00>WWWW</color>";
  scene_.step(1.0f / 60);
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(is(at(s, 360, 940), 255, 0, 0));
  EXPECT_TRUE(is(at(s, 265, 895), 255, 0, 0));
  for (auto [x, y] : {std::pair{250, 940}, {470, 940}, {360, 880}, {360, 1000}})
    EXPECT_TRUE(is(at(s, x, y), 0, 0, 255)) << x << "," << y;
  int yellow = 0;
  for (int y = 1030; y < 1090; ++y)
    for (int x = 200; x < 520; ++x) yellow += at(s, x, y).r > 200 && at(s, x, y).b < 60 ? 1 : 0;
  EXPECT_EQ(yellow, 0) << "the row below the window is not drawn";
  SDL_FreeSurface(s);
  // Scrolled to it, it shows.
  list->ShowRow("below");
  scene_.step(1.0f / 60);
  s = shoot();
  ASSERT_NE(s, nullptr);
  yellow = 0;
  for (int y = 890; y < 990; ++y)
    for (int x = 260; x < 460; ++x) yellow += at(s, x, y).r > 200 && at(s, x, y).g > 200 && at(s, x, y).b < 60 ? 1 : 0;
  EXPECT_GT(yellow, 50);
  SDL_FreeSurface(s);
}

TEST_F(Screenshot, AnUnwritablePathIsAnErrorNotACrash) {
  std::string error;
  EXPECT_FALSE(sdl::WriteScreenshot(scene_, art_.file("no/such/dir/x.png"), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zb
