// The scene's clock. It only moves when the scene steps a frame, so runs replay exactly.
#pragma once

#include <cstdint>

namespace zb {

struct Time {
  float deltaTime = 0;          // game time of this frame (scaled, capped by maximumDeltaTime)
  float unscaledDeltaTime = 0;  // the frame time as given to Scene::step
  // Unscaled frame time smoothed over recent frames, times the current timeScale, so a pause
  // stops smoothed movement at once.
  float smoothDeltaTime = 0;
  float timeScale = 1;            // 0 pauses every game-time wait, timer and routine
  float fixedDeltaTime = 0.02f;   // physics steps: 50 per second of game time
  float maximumDeltaTime = 1.0f / 3;  // a long stall never jumps game time further than this
  double time = 0;                // game time since the scene started
  double unscaledTime = 0;        // real (virtual) time since the scene started
  double fixedTime = 0;           // game time of the last physics step
  std::int64_t frameCount = 0;    // the number of the frame being run (1 in the first step)
};

// Frame times add up in double; a wait of 0.5 s over 30 frames of 1/60 s is due on the 30th.
inline constexpr double kDueSlack = 1e-6;

}  // namespace zb
