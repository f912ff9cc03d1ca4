// What the window's events mean to the game: the left mouse button is the one touch point (in
// canvas coordinates through the letterbox), Escape is the device's back key, focus and
// minimising are the application's focus and pause, and closing is quitting.
#pragma once

union SDL_Event;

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
  };

  // One event. A press on the black bars beside the canvas is no touch; a held touch follows
  // the mouse anywhere and ends where the button comes up.
  void handle(const SDL_Event& event, const Window& window, Input& input, Listener& listener);

  bool minimised() const { return minimised_; }

 private:
  bool touching_ = false;
  bool minimised_ = false;
};

}  // namespace zb::sdl
