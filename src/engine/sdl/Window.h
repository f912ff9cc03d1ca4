// The game's window: portrait, resizable, sized to fit the screen at start (or where the player
// left it), with a renderer that draws at the display's full pixel density. Fullscreen takes
// the whole desktop and letterboxes the canvas as the window does.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/sdl/Letterbox.h"
#include "platform/WindowSettings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace zb::sdl {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // False (and *error) when there is no display to open a window on. The placement's size,
  // position and fullscreen state are taken as far as the screens allow.
  bool open(const std::string& title, std::string* error, const WindowSettings& placement = {});

  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // Where the window is now, for the next start; while fullscreen, where it was before.
  void placement(WindowSettings& out) const;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The pixels the window's software renderer draws into, for the renderer's own blending;
  // nullptr when a graphics card draws. Asked for each frame: a new size gives a new surface.
  SDL_Surface* canvas() const;
  // How the canvas fits the drawable as it is now.
  Letterbox letterbox() const;
  // A mouse position in window coordinates as output pixels.
  Vec2 toOutput(int x, int y) const;
  // SDL falls back to a driver that shows nothing when there is no display; that only counts as
  // a display when it was asked for by name (SDL_VIDEODRIVER=offscreen).
  static bool showsNothing(const std::string& driver, const char* requested);
  // The start size: as tall as most of the screen's usable height allows, in the canvas's shape.
  static void startSize(int usableWidth, int usableHeight, int& width, int& height);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  WindowSettings windowed_;  // the window's place before it went fullscreen
};

}  // namespace zb::sdl
