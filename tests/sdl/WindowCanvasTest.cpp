// A window on SDL's software renderer hands the renderer the pixels it draws into, so the
// renderer's own blending reaches the screen, and hands over the new ones once the window is
// resized.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/Window.h"

namespace zb::sdl {
namespace {

TEST(WindowCanvas, TheSoftwareRenderersOwnPixelsThroughAResize) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  {
    Window window;
    std::string error;
    ASSERT_TRUE(window.open("test", &error)) << error;
    for (const SDL_Point size : {SDL_Point{360, 640}, SDL_Point{300, 700}}) {
      SDL_SetWindowSize(window.window(), size.x, size.y);
      SDL_PumpEvents();
      SDL_Surface* canvas = window.canvas();
      ASSERT_NE(canvas, nullptr);
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(window.renderer(), &w, &h);
      SDL_SetRenderDrawColor(window.renderer(), 200, 40, 30, 255);
      SDL_RenderClear(window.renderer());
      SDL_RenderFlush(window.renderer());
      EXPECT_EQ(canvas, window.canvas());  // the same surface while the size stands
      EXPECT_EQ(canvas->w, w);
      EXPECT_EQ(canvas->h, h);
      ASSERT_EQ(canvas->format->BytesPerPixel, 4);
      const Uint32 pixel = static_cast<const Uint32*>(canvas->pixels)[3 * (canvas->pitch / 4) + 3];
      SDL_Color c{};
      SDL_GetRGB(pixel, canvas->format, &c.r, &c.g, &c.b);
      EXPECT_EQ(c.r, 200);
      EXPECT_EQ(c.g, 40);
      EXPECT_EQ(c.b, 30);
      SDL_RenderPresent(window.renderer());
    }
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
}  // namespace zb::sdl
