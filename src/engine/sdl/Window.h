// The game's window: portrait, resizable, sized to fit the screen at start, with a renderer that
// draws at the display's full pixel density.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace zb::sdl {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // False (and *error) when there is no display to open a window on.
  bool open(const std::string& title, std::string* error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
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
};

}  // namespace zb::sdl
