/*
 * Turns the window settings into key=value text and back. Reading starts from the defaults and
 * gathers position and size in optionals, so an incomplete pair never reaches the struct; writing
 * builds the whole text in memory, then puts it on disk in one go. Finding the path is a separate
 * step that touches no file.
 */
#include "platform/WindowSettings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace zb {

namespace {

// Accepts a number only when it fills the whole text: from_chars stops at the first character it
// cannot use, so "640px" leaves p short of the end and gives nullopt. Both bounds are inclusive.
std::optional<int> readInt(std::string_view text, int lo, int hi) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi)
    return std::nullopt;
  return v;
}

std::optional<bool> readBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WindowSettings::defaultPath(
    const std::function<const char*(const char*)>& env) {
  // XDG asks for an absolute path; a relative one is ignored.
  if (const char* xdg = env("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/zurbike/window.conf";
  if (const char* home = env("HOME"); home && *home)
    return std::string(home) + "/.config/zurbike/window.conf";
  return std::nullopt;
}

WindowSettings WindowSettings::read(const std::string& path) {
  WindowSettings s;
  std::ifstream in(path);
  std::optional<int> x, y, w, h;
  std::string line;
  // Far off-screen positions are the system's to refuse; only absurd numbers are damage.
  constexpr int kFar = 1 << 20;
  // A file that did not open ends this loop at once and leaves the defaults. A repeated key takes
  // its last line even when that one is unreadable: "x=10" followed by "x=abc" leaves no x.
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Both views point into line, so they must be converted before the next getline overwrites it.
    const std::string_view key = std::string_view(line).substr(0, eq);
    const std::string_view value = std::string_view(line).substr(eq + 1);
    if (key == "x") x = readInt(value, -kFar, kFar);
    else if (key == "y") y = readInt(value, -kFar, kFar);
    else if (key == "width") w = readInt(value, kMinWidth, kMaxSide);
    else if (key == "height") h = readInt(value, kMinHeight, kMaxSide);
    else if (key == "fullscreen") s.fullscreen = readBool(value).value_or(false);
    else if (key == "muted") s.muted = readBool(value).value_or(false);
  }
  // A position or a size is one setting: half of one is none.
  if (x && y) {
    s.hasPosition = true;
    s.x = *x;
    s.y = *y;
  }
  if (w && h) {
    s.hasSize = true;
    s.width = *w;
    s.height = *h;
  }
  return s;
}

bool WindowSettings::write(const std::string& path, std::string* error) const {
  std::ostringstream text;
  text << "# zurbike on this desktop: the window and the sound key; the saved game lives elsewhere\n";
  if (hasPosition) text << "x=" << x << "\ny=" << y << "\n";
  if (hasSize) text << "width=" << width << "\nheight=" << height << "\n";
  text << "fullscreen=" << (fullscreen ? "true" : "false") << "\n";
  text << "muted=" << (muted ? "true" : "false") << "\n";

  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot keep the window settings in " + path + ": " + why;
    return false;
  };
  std::error_code ec;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) return fail(ec.message());
  // Kept beside the target so that the rename stays within one file system.
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << text.str();
    // Buffered output may fail only when it reaches the disk, so the flush has to come before the
    // test. The enclosing block then closes the file ahead of the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return fail("the file cannot be written");
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    // A second code, so that the clean-up cannot overwrite the reason about to be reported.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return fail(ec.message());
  }
  return true;
}

}  // namespace zb
