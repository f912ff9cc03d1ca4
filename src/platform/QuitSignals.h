// The signals a desktop sends a program it wants gone: hang-up (its terminal closed), terminate
// (a logout, a shutdown, `kill`) and interrupt (Ctrl-C). Each one is the player quitting, so the
// game ends through its quit save rather than dying where it stands.
//
// Once caught, a signal only raises a flag; the window's loop and the console's line loop look at
// it between frames. A blocking read of the console's input is interrupted by it.
#pragma once

namespace zb {

void catchQuitSignals();
bool quitSignalled();

}  // namespace zb
