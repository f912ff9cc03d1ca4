// The game in a window: SDL video, mouse and keys, sound, and the frame loop at the real pace.
#pragma once

namespace zb {

class GameSession;

// Runs until the window closes or the game quits. 2 when there is no display to open a window
// on (the message says how to run headless), 1 when the start scene does not load, else 0.
int runWindowApp(GameSession& session);

}  // namespace zb
