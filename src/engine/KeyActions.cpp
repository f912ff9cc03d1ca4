/*
 * Turns key transitions into actions, with one held bit per key as the state kept between calls. A
 * down that passes the checks sets its bit; an up clears it and counts only if it was set, so
 * BackUp comes only after a BackDown.
 */
#include "engine/KeyActions.h"

namespace zb {

KeyAction KeyActions::handle(const KeyEvent& e, bool typing) {
  const auto bit = static_cast<std::size_t>(e.key);
  if (!e.down) {
    const bool wasHeld = held_.test(bit);
    held_.reset(bit);
    if (!wasHeld) return KeyAction::None;
    const bool back = e.key == DeviceKey::Escape || e.key == DeviceKey::PadB;
    return back ? KeyAction::BackUp : KeyAction::None;
  }
  if (e.repeat || held_.test(bit)) return KeyAction::None;
  // Alt+Enter does not count as typed, so it still switches fullscreen while a text field has the
  // focus.
  const bool typed = e.key == DeviceKey::Space || e.key == DeviceKey::M ||
                     (e.key == DeviceKey::Enter && !e.alt);
  // Escape still reaches the game while typing: the back key ends the typing first.
  if (typing && typed) return KeyAction::None;
  held_.set(bit);
  switch (e.key) {
    case DeviceKey::Space:
    case DeviceKey::PadA: return KeyAction::Tap;
    case DeviceKey::Enter: return e.alt ? KeyAction::ToggleFullscreen : KeyAction::Tap;
    case DeviceKey::Escape:
    case DeviceKey::PadB: return KeyAction::BackDown;
    case DeviceKey::F11: return KeyAction::ToggleFullscreen;
    case DeviceKey::M: return KeyAction::ToggleSound;
    case DeviceKey::Count: break;
  }
  return KeyAction::None;
}

}  // namespace zb
