#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace zb::sdl {

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::startSize(int usableWidth, int usableHeight, int& width, int& height) {
  const float aspect = Input::kCanvasWidth / Input::kCanvasHeight;
  float h = std::min(Input::kCanvasHeight, 0.9f * static_cast<float>(usableHeight));
  float w = h * aspect;
  if (w > 0.9f * static_cast<float>(usableWidth)) {
    w = 0.9f * static_cast<float>(usableWidth);
    h = w / aspect;
  }
  width = std::max(180, static_cast<int>(std::lround(w)));
  height = std::max(320, static_cast<int>(std::lround(h)));
}

bool Window::showsNothing(const std::string& driver, const char* requested) {
  if (driver != "offscreen" && driver != "dummy") return false;
  return !requested || SDL_strcasecmp(requested, driver.c_str()) != 0;
}

bool Window::open(const std::string& title, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (showsNothing(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
    if (error) *error = std::string("only SDL's ") + driver + " video driver is available";
    return false;
  }
  SDL_Rect usable{0, 0, 720, 1280};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  int w = 0, h = 0;
  startSize(usable.w, usable.h, w, h);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("no window");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The click that brings the window forward is a tap too, as a touch on a phone would be.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return fail("no renderer");
  return true;
}

Letterbox Window::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit(w, h);
}

Vec2 Window::toOutput(int x, int y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return Letterbox::windowToOutput({static_cast<float>(x), static_cast<float>(y)}, ww, wh, ow, oh);
}

}  // namespace zb::sdl
