#include "engine/sdl/WindowEvents.h"

#include <SDL.h>

#include "engine/Input.h"
#include "engine/sdl/Window.h"

namespace zb::sdl {

void WindowEvents::handle(const SDL_Event& e, const Window& window, Input& input, Listener& listener) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT || touching_) break;
      const Vec2 out = window.toOutput(e.button.x, e.button.y);
      const Letterbox box = window.letterbox();
      if (!box.onCanvas(out)) break;
      touching_ = true;
      input.press(0, box.toCanvas(out));
      break;
    }
    case SDL_MOUSEMOTION:
      if (touching_) input.move(0, window.letterbox().toCanvas(window.toOutput(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !touching_) break;
      touching_ = false;
      input.release(0, window.letterbox().toCanvas(window.toOutput(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const Vec2 out = window.toOutput(x, y);
      const Letterbox box = window.letterbox();
      const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      if (box.onCanvas(out) && notches != 0) input.wheel(box.toCanvas(out), notches);
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) input.setBackKey(true);
      if (e.key.keysym.sym == SDLK_BACKSPACE) input.pressEditKey(EditKey::Backspace);
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        input.pressEditKey(EditKey::Enter);
      if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && input.textFocus()) {
        if (char* clip = SDL_GetClipboardText()) {
          input.typeText(clip);
          SDL_free(clip);
        }
      }
      break;
    case SDL_TEXTINPUT: input.typeText(e.text.text); break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE) input.setBackKey(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: listener.focusChanged(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A touch cannot outlive the focus: the button may come up in another window.
          if (touching_) input.cancel(0);
          touching_ = false;
          listener.focusChanged(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_) listener.pauseChanged(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) listener.pauseChanged(false);
          minimised_ = false;
          break;
        default: break;
      }
      break;
    case SDL_QUIT: listener.quit(); break;
    default: break;
  }
}

}  // namespace zb::sdl
