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

namespace {

// A remembered position counts only while its window's centre is on one of the screens: a
// monitor unplugged since must not leave the window out of reach.
bool onSomeScreen(int x, int y, int w, int h) {
  const SDL_Point centre{x + w / 2, y + h / 2};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return true;
  }
  return false;
}

bool asksForSoftware(const char* renderDriver) {
  return renderDriver && SDL_strcasecmp(renderDriver, "software") == 0;
}

// The software renderer draws into the window's pixels, which SDL would by default show through
// a GL texture: that loads the whole GL driver (with llvmpipe, LLVM: some 90 MB) to copy one
// picture. Drivers that show their own pixels do it for a fraction. Wayland and KMS have no such
// path, so they keep SDL's choice; a player's setting of the hint wins as well.
void drawIntoOwnPixels(const std::string& videoDriver) {
  if (videoDriver == "x11" || videoDriver == "offscreen")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

}  // namespace

bool Window::open(const std::string& title, std::string* error, const WindowSettings& placement) {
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
  if (placement.hasSize) {
    w = placement.width;
    h = placement.height;
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (placement.hasPosition && onSomeScreen(placement.x, placement.y, w, h)) {
    x = placement.x;
    y = placement.y;
  }
  window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("no window");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The click that brings the window forward is a tap too, as a touch on a phone would be.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const std::string videoDriver = driver ? driver : "";
  if (asksForSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER))) drawIntoOwnPixels(videoDriver);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    drawIntoOwnPixels(videoDriver);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return fail("no renderer");
  if (placement.fullscreen) setFullscreen(true);
  return true;
}

void Window::setFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  if (on) {
    windowed_ = {};
    placement(windowed_);
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void Window::placement(WindowSettings& out) const {
  out.fullscreen = fullscreen_;
  if (fullscreen_) {
    out.hasPosition = windowed_.hasPosition;
    out.x = windowed_.x;
    out.y = windowed_.y;
    out.hasSize = windowed_.hasSize;
    out.width = windowed_.width;
    out.height = windowed_.height;
    return;
  }
  if (!window_) return;
  SDL_GetWindowPosition(window_, &out.x, &out.y);
  SDL_GetWindowSize(window_, &out.width, &out.height);
  out.hasPosition = true;
  out.hasSize = out.width >= WindowSettings::kMinWidth && out.height >= WindowSettings::kMinHeight;
}

SDL_Surface* Window::canvas() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  // The software renderer fetches the same surface itself, so this is the one it draws into.
  return SDL_GetWindowSurface(window_);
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
