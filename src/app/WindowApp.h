// The game in a window: SDL video, mouse and keys, sound, and the frame loop at the real pace.
#pragma once

#include <functional>

namespace zb {

class GameSession;

// Called after every frame shown; false ends the run as closing the window does. The window
// face can be played this way by a program, as its benchmarks do.
using FrameObserver = std::function<bool(GameSession&)>;

// Runs until the window closes or the game quits. 2 when there is no display to open a window
// on (the message says how to run headless), 1 when the start scene does not load, else 0.
int runWindowApp(GameSession& session, const FrameObserver& afterFrame = {});

}  // namespace zb
