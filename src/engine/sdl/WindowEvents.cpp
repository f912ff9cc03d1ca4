/*
 * Turns each SDL event into calls on the input, the listener or both, once per event through
 * handle. Mouse positions go from window coordinates to output pixels and then through the
 * letterbox to the canvas before the input sees them. Keyboard keys and controller buttons are
 * first narrowed to a DeviceKey and share one path through key, where keys_ picks the action. Two
 * flags carry state between events: touching_ ties a move or release to an accepted press, and
 * minimised_ keeps pause calls in pairs.
 */
#include "engine/sdl/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "engine/sdl/Window.h"

namespace zb::sdl {

namespace {

std::optional<DeviceKey> deviceKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_SPACE: return DeviceKey::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DeviceKey::Enter;
    case SDLK_ESCAPE: return DeviceKey::Escape;
    case SDLK_F11: return DeviceKey::F11;
    case SDLK_m: return DeviceKey::M;
    default: return std::nullopt;
  }
}

std::optional<DeviceKey> padKey(Uint8 button) {
  if (button == SDL_CONTROLLER_BUTTON_A) return DeviceKey::PadA;
  if (button == SDL_CONTROLLER_BUTTON_B) return DeviceKey::PadB;
  return std::nullopt;
}

}  // namespace

WindowEvents::~WindowEvents() {
  // Closing needs SDL still running, so this object has to go before SDL_Quit.
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void WindowEvents::key(const KeyEvent& event, Input& input, Listener& listener) {
  // The text focus is looked up for each event, so a field that gains or loses it counts from the
  // next key on.
  switch (keys_.handle(event, input.textFocus() != nullptr)) {
    case KeyAction::Tap: listener.tapKey(); break;
    case KeyAction::BackDown: input.setBackKey(true); break;
    case KeyAction::BackUp: input.setBackKey(false); break;
    case KeyAction::ToggleFullscreen: listener.toggleFullscreen(); break;
    case KeyAction::ToggleSound: listener.toggleSound(); break;
    case KeyAction::None: break;
  }
}

void WindowEvents::handle(const SDL_Event& e, const Window& window, Input& input, Listener& listener) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT || touching_) break;
      const Vec2 out = window.toOutput(e.button.x, e.button.y);
      const Letterbox box = window.letterbox();
      // A press on the bars leaves touching_ false, so its later moves and release are dropped
      // too.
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
      // The wheel is placed by asking SDL where the mouse is now. A flipped device reports the
      // opposite sign, so y = -1 there counts as +1 notch.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const Vec2 out = window.toOutput(x, y);
      const Letterbox box = window.letterbox();
      const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      if (box.onCanvas(out) && notches != 0) input.wheel(box.toCanvas(out), notches);
      break;
    }
    case SDL_KEYDOWN:
      // One key press can act twice: Enter goes through key as a DeviceKey and also reaches the
      // input as an edit key.
      if (const auto k = deviceKey(e.key.keysym.sym))
        key({*k, true, e.key.repeat != 0, (e.key.keysym.mod & KMOD_ALT) != 0}, input, listener);
      if (e.key.keysym.sym == SDLK_BACKSPACE) input.pressEditKey(EditKey::Backspace);
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        input.pressEditKey(EditKey::Enter);
      if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && input.textFocus()) {
        // SDL hands over a copy of the text that must be given back with SDL_free.
        if (char* clip = SDL_GetClipboardText()) {
          input.typeText(clip);
          SDL_free(clip);
        }
      }
      break;
    case SDL_TEXTINPUT: input.typeText(e.text.text); break;
    case SDL_KEYUP:
      if (const auto k = deviceKey(e.key.keysym.sym)) key({*k, false}, input, listener);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto k = padKey(e.cbutton.button))
        key({*k, e.type == SDL_CONTROLLERBUTTONDOWN}, input, listener);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index; for a removed one it is an instance id,
      // hence the lookup by joystick below.
      if (SDL_IsGameController(e.cdevice.which))
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(controllers_, [&](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
        SDL_GameControllerClose(c);
        return true;
      });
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
          // Only a change is reported. Restored, maximised and shown can come without a minimise
          // before them, or several in a row, and must not resume twice.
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
