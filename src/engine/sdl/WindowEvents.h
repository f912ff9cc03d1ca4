// What the window's events mean to the game: the left mouse button is the one touch point (in
// canvas coordinates through the letterbox), the keys and a game controller's buttons as
// KeyActions maps them (Escape and B are the device's back key), focus and minimising are the
// application's focus and pause, and closing is quitting. Controllers are opened as they are
// plugged in.
#pragma once

#include <vector>

#include "engine/KeyActions.h"

union SDL_Event;
struct _SDL_GameController;

namespace zb {
class Input;
}

namespace zb::sdl {

class Window;

class WindowEvents {
 public:
  struct Listener {
    virtual ~Listener() = default;
    virtual void focusChanged(bool focused) = 0;
    virtual void pauseChanged(bool paused) = 0;
    virtual void quit() = 0;
    // A tap key went down: one tap of the road.
    virtual void tapKey() = 0;
    virtual void toggleFullscreen() = 0;
    virtual void toggleSound() = 0;
  };

  WindowEvents() = default;
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;
  ~WindowEvents();

  // One event. A press on the black bars beside the canvas is no touch; a held touch follows
  // the mouse anywhere and ends where the button comes up.
  void handle(const SDL_Event& event, const Window& window, Input& input, Listener& listener);

  bool minimised() const { return minimised_; }

 private:
  void key(const KeyEvent& event, Input& input, Listener& listener);

  KeyActions keys_;
  std::vector<_SDL_GameController*> controllers_;
  bool touching_ = false;
  bool minimised_ = false;
};

}  // namespace zb::sdl
