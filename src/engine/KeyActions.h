// What the desktop's keys and a game controller mean to the game, without any window system:
// Space and Enter tap the road, Escape is the device's back key, F11 and Alt+Enter switch
// fullscreen, M switches all sound; a controller's A taps and its B is the back key.
//
// The window feeds every key going down or up (with the system's repeat flag) and does what the
// answer says. A key taps once per press: repeats, and a second "down" of a key already held
// (two keyboards, a lost "up"), are nothing. While a text field holds the focus the keys that
// type (Space, Enter, M) belong to it and mean nothing here.
#pragma once

#include <bitset>

namespace zb {

enum class DeviceKey { Space, Enter, Escape, F11, M, PadA, PadB, Count };

enum class KeyAction { None, Tap, BackDown, BackUp, ToggleFullscreen, ToggleSound };

struct KeyEvent {
  DeviceKey key = DeviceKey::Space;
  bool down = true;
  bool repeat = false;  // the system's auto-repeat of a held key
  bool alt = false;     // an Alt key is held
};

class KeyActions {
 public:
  KeyAction handle(const KeyEvent& event, bool typing);

 private:
  std::bitset<static_cast<std::size_t>(DeviceKey::Count)> held_;
};

}  // namespace zb
