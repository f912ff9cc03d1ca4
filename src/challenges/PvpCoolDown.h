// The wait after every PvP match, in whole seconds of game time, shown on the HUD's PvP button
// as minutes and two-digit seconds (5:00, 1:07, 0:07). A saved wait of 0 or less starts a full one.
#pragma once

#include <string>

namespace pvpcool {

// m:ss of `seconds`, the minutes and seconds kept in `min` and `sec`.
std::string Text(int seconds, int& min, int& sec);

// The seconds a wait starts from: the saved ones, or the full length when none are left.
inline int StartingSeconds(int saved, int full) { return saved <= 0 ? full : saved; }

}  // namespace pvpcool
