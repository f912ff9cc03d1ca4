// The desktop's own habits, kept apart from the saved game: the window's size, position and
// fullscreen state, and whether the M key muted the sound. A small text file of `key=value`
// lines in $XDG_CONFIG_HOME/zurbike (else ~/.config/zurbike).
//
// Reading never fails: a missing file, a line that does not parse or a value out of range
// leaves that setting at its default and the rest as read. Writing goes to a temporary file
// renamed over the old one, so a crash leaves the old settings or the new, never half.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zb {

struct WindowSettings {
  static constexpr int kMinWidth = 180, kMinHeight = 320, kMaxSide = 16384;

  bool hasPosition = false;  // no position: the system places the window
  int x = 0, y = 0;
  bool hasSize = false;      // no size: fitted to the screen
  int width = 0, height = 0;
  bool fullscreen = false;
  bool muted = false;

  // The settings file under the config home; none without a home directory.
  static std::optional<std::string> defaultPath(const std::function<const char*(const char*)>& env);

  static WindowSettings read(const std::string& path);
  // False (and *error) when the file cannot be written; the old one then stays as it was.
  bool write(const std::string& path, std::string* error = nullptr) const;

  bool operator==(const WindowSettings&) const = default;
};

}  // namespace zb
