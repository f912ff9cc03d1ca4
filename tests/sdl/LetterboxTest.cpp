// Fitting the canvas into windows of every shape, and mouse positions back into the canvas.
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/sdl/Window.h"

namespace zb::sdl {
namespace {

TEST(Letterbox, FitsTheWholeCanvasCentred) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {720, 1280, 1, 0, 0},        // exact
      {360, 640, 0.5f, 0, 0},      // same shape, smaller
      {1280, 1280, 1, 280, 0},     // square: bars left and right
      {720, 2560, 1, 0, 640},      // tall: bars above and below
      {1920, 1080, 0.84375f, 656.25f, 0},  // landscape desktop
      {0, 0, 1.0f / 1280, 0.5f - 720.0f / 1280 / 2, 0},  // a zero-sized window does not divide by zero
  };
  for (const Case& c : cases) {
    const Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(b.offsetX, c.offsetX, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(b.offsetY, c.offsetY, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, MousePositionsLandOnTheCanvas) {
  struct Case {
    int windowW, windowH, outputW, outputH;
    Vec2 mouse, canvas;
    bool onCanvas;
  };
  const Case cases[] = {
      {720, 1280, 720, 1280, {0, 0}, {0, 0}, true},
      {720, 1280, 720, 1280, {360, 640}, {360, 640}, true},
      {360, 640, 360, 640, {180, 320}, {360, 640}, true},
      {1280, 1280, 1280, 1280, {280, 0}, {0, 0}, true},         // the canvas's top left corner
      {1280, 1280, 1280, 1280, {1000, 1280}, {720, 1280}, true},  // its bottom right corner
      {1280, 1280, 1280, 1280, {100, 640}, {-180, 640}, false},   // on the left bar
      {720, 2560, 720, 2560, {360, 600}, {360, -40}, false},      // on the top bar
      // a high-density display: twice the pixels of the window's coordinates
      {360, 640, 720, 1280, {90, 160}, {180, 320}, true},
      {640, 640, 1280, 1280, {320, 320}, {360, 640}, true},
  };
  for (const Case& c : cases) {
    const Vec2 out = Letterbox::windowToOutput(c.mouse, c.windowW, c.windowH, c.outputW, c.outputH);
    const Letterbox b = Letterbox::fit(c.outputW, c.outputH);
    const Vec2 p = b.toCanvas(out);
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " at " << c.mouse.x << "," << c.mouse.y);
    EXPECT_NEAR(p.x, c.canvas.x, 1e-3);
    EXPECT_NEAR(p.y, c.canvas.y, 1e-3);
    EXPECT_EQ(b.onCanvas(out), c.onCanvas);
  }
}

TEST(Letterbox, CanvasToOutputIsTheInverseOfToCanvas) {
  const Letterbox b = Letterbox::fit(1000, 1000);
  for (Vec2 p : {Vec2{0, 0}, Vec2{720, 1280}, Vec2{123, 456}}) {
    const Vec2 back = b.toCanvas(b.canvasToOutput().apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
}

TEST(Window, StartsPortraitAndFitsTheScreen) {
  struct Case {
    int usableW, usableH, w, h;
  };
  const Case cases[] = {
      {1920, 1040, 527, 936},   // a desktop: 90% of the height
      {2560, 1600, 720, 1280},  // room to spare: the design size, no larger
      {400, 1200, 360, 640},    // a narrow screen: the width limits
      {100, 100, 180, 320},     // a tiny one: still a usable window
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    Window::startSize(c.usableW, c.usableH, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

TEST(Window, AFallbackThatShowsNothingIsNoDisplay) {
  struct Case {
    const char* driver;
    const char* requested;
    bool nothing;
  };
  const Case cases[] = {
      {"x11", nullptr, false},           {"wayland", "wayland", false},
      {"offscreen", nullptr, true},      // fell back: no display
      {"offscreen", "x11", true},        // asked for another and got this
      {"offscreen", "offscreen", false}, // asked for by name: screenshots, tests
      {"offscreen", "OFFSCREEN", false}, {"dummy", nullptr, true}, {"dummy", "dummy", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Window::showsNothing(c.driver, c.requested), c.nothing)
        << c.driver << " asked " << (c.requested ? c.requested : "(none)");
}

}  // namespace
}  // namespace zb::sdl
