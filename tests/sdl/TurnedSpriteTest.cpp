// Turned pictures in the software renderer (screenshots, windows without a graphics card): their
// edges are smoothed rather than saw-toothed, while upright ones stay exactly as they were, and
// mirroring and fills still come out the right way round.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ShotPixels.h"
#include "TestArt.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/sdl/Screenshot.h"

namespace zb {
namespace {

class TurnedSprite : public ::testing::Test {
 protected:
  void SetUp() override {
    art_.addBox();
    art_.addSquare();
    // Red on the left, green on the right: shows which way round it is drawn.
    art_.add("halves", 100, 100,
             R"(<rect width="50" height="100" fill="#ff0000"/>)"
             R"(<rect x="50" width="50" height="100" fill="#00ff00"/>)");
    scene_.setAssetDir(art_.dir());
    auto* cam = scene_.createObject("Camera")->AddComponent<Camera>();
    cam->clearColor = {0, 0, 1, 1};
    cam->zoom = 2;  // the 100-unit picture spans 200 px
    image_ = scene_.createObject("Picture")->AddComponent<Image>();
    image_->collection = "test";
    image_->sprite = "box";
  }

  void place(float degrees, Vec2 scale = {1, 1}) {
    image_->gameObject().transform().localRotation = degrees;
    image_->gameObject().transform().localScale = scale;
    scene_.step(1.0f / 60);
  }
  SDL_Surface* shoot() { return zbtest::Shoot(scene_, art_.file("shot.png")); }
  static SDL_Color at(SDL_Surface* s, int x, int y) { return zbtest::PixelAt(s, x, y); }
  // Pixels around the picture that are a mix of its red and the blue behind it.
  static int blended(SDL_Surface* s) {
    int n = 0;
    for (int y = 440; y < 840; ++y)
      for (int x = 160; x < 560; ++x) {
        const SDL_Color c = at(s, x, y);
        if (c.r > 20 && c.r < 235 && c.b > 20 && c.b < 235) ++n;
      }
    return n;
  }

  zbtest::TestArt art_;
  Scene scene_;
  Image* image_ = nullptr;
};

TEST_F(TurnedSprite, TurnedEdgesAreSmoothed) {
  image_->sprite = "square";
  for (float degrees : {30.0f, 45.0f, -70.0f, 180.0f + 15.0f}) {
    place(degrees);
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    // The edges are 640 px long; a smoothed edge mixes most pixels along them.
    EXPECT_GT(blended(s), 320) << degrees;
    const SDL_Color centre = at(s, 360, 640);
    EXPECT_EQ(centre.r, 255) << degrees;
    EXPECT_EQ(centre.b, 0) << degrees;
    SDL_FreeSurface(s);
  }
}

TEST_F(TurnedSprite, UprightPicturesStayCrisp) {
  // Upright, mirrored upright and half-turned by a scale: every pixel is the art's or the clear
  // colour, the box covers exactly its 200 px.
  for (Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}}) {
    place(0, scale);
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(blended(s), 0) << scale.x << "," << scale.y;
    int red = 0;
    for (int y = 440; y < 840; ++y)
      for (int x = 160; x < 560; ++x) {
        const SDL_Color c = at(s, x, y);
        if (c.r == 255 && c.g == 0 && c.b == 0) ++red;
      }
    EXPECT_EQ(red, 200 * 200) << scale.x << "," << scale.y;
    SDL_FreeSurface(s);
  }
}

TEST_F(TurnedSprite, MirroringSurvivesTheTurn) {
  image_->sprite = "halves";
  // A quarter turn to the left puts the picture's right side on top; each mirror swaps it.
  struct Case {
    bool flipX;
    float scaleX;
    bool redOnTop;
  };
  const Case cases[] = {{false, 1, false}, {true, 1, true}, {false, -1, true}, {true, -1, false}};
  for (const Case& c : cases) {
    image_->flipX = c.flipX;
    place(90, {c.scaleX, 1});
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    const SDL_Color top = at(s, 360, 580), bottom = at(s, 360, 700);
    EXPECT_EQ(top.r > 200, c.redOnTop) << c.flipX << " " << c.scaleX;
    EXPECT_EQ(top.g > 200, !c.redOnTop) << c.flipX << " " << c.scaleX;
    EXPECT_EQ(bottom.r > 200, !c.redOnTop) << c.flipX << " " << c.scaleX;
    SDL_FreeSurface(s);
  }
}

TEST_F(TurnedSprite, TurnedFillsShowOnlyTheirPart) {
  // A quarter turn to the left: a horizontal fill grows from the bottom of the screen, a vertical
  // one from the right.
  struct Case {
    FillMode mode;
    int filledX, filledY, emptyX, emptyY;
  };
  const Case cases[] = {{FillMode::Horizontal, 360, 700, 360, 580}, {FillMode::Vertical, 420, 640, 300, 640}};
  for (const Case& c : cases) {
    image_->fillMode = c.mode;
    image_->fill = 0.5f;
    place(90);
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(at(s, c.filledX, c.filledY).r, 255) << static_cast<int>(c.mode);
    EXPECT_EQ(at(s, c.emptyX, c.emptyY).b, 255) << static_cast<int>(c.mode);
    SDL_FreeSurface(s);
  }
}

TEST_F(TurnedSprite, UprightFillsShowOnlyTheirPart) {
  // A horizontal fill grows from the picture's left, a vertical one from its bottom, wherever a
  // mirror puts them.
  struct Case {
    FillMode mode;
    Vec2 scale;
    int filledX, filledY, emptyX, emptyY;
  };
  const Case cases[] = {{FillMode::Horizontal, {1, 1}, 300, 640, 420, 640},
                        {FillMode::Horizontal, {-1, 1}, 420, 640, 300, 640},
                        {FillMode::Vertical, {1, 1}, 360, 700, 360, 580},
                        {FillMode::Vertical, {1, -1}, 360, 580, 360, 700}};
  for (const Case& c : cases) {
    image_->fillMode = c.mode;
    image_->fill = 0.5f;
    place(0, c.scale);
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(at(s, c.filledX, c.filledY).r, 255) << static_cast<int>(c.mode) << " " << c.scale.x << "," << c.scale.y;
    EXPECT_EQ(at(s, c.emptyX, c.emptyY).b, 255) << static_cast<int>(c.mode) << " " << c.scale.x << "," << c.scale.y;
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace zb
