// The window on SDL's software renderer, as on a machine without a graphics card: it draws and
// shows its frames without loading a GL driver to show them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/sdl/Window.h"

namespace zb::sdl {
namespace {

// Whether any of Mesa's GL pieces is mapped into this process.
bool glDriverLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    for (const char* piece : {"libEGL_mesa", "libGLX_mesa", "_dri.so", "libLLVM"})
      if (line.find(piece) != std::string::npos) return true;
  return false;
}

TEST(SoftwareWindow, ShowsItsFramesWithoutAGlDriver) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  if (glDriverLoaded()) GTEST_SKIP() << "an earlier test in this process loaded a GL driver";
  {
    Window window;
    std::string error;
    ASSERT_TRUE(window.open("test", &error)) << error;
    SDL_SetRenderDrawColor(window.renderer(), 200, 40, 30, 255);
    SDL_RenderClear(window.renderer());
    Uint32 pixel = 0;
    const SDL_Rect one{3, 3, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
    EXPECT_EQ(pixel, 0xFFC8281Eu);
    SDL_RenderPresent(window.renderer());
    EXPECT_FALSE(glDriverLoaded());
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
}  // namespace zb::sdl
