// The window face played by a program, as a player meets it, for the benchmarks that measure
// it: taps on the logo from its first frame until the yard opens, then a ride of five taps a
// second with the upgrade popup opened and closed every twenty seconds, until SECONDS of real
// time have passed. Lines on standard output say when the logo's first frame and the yard's
// first frame were shown ("first_logo_frame S", "first_yard_frame S", seconds from the start
// of main) and that the run ended ("done"). Video and sound are what the
// environment picks (the offscreen video driver, SDL's dummy or disk audio).
//
//   zurbike_window_play DATA_DIR SECONDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/TouchSpots.h"
#include "app/WindowApp.h"
#include "shell/UIManager.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zurbike_window_play DATA_DIR SECONDS\n");
    return 2;
  }
  zb::Options options;
  options.dataDir = argv[1];
  options.seed = 1;
  options.lang = "kor";
  options.offline = true;
  const double seconds = std::atof(argv[2]);
  std::string error;
  if (!zb::ensureDirectory(options.dataDir, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  zb::GameSession session(options);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point yardAt{}, nextTap = start, popupAt{};
  bool logoShown = false, inYard = false, popupUp = false;
  int touchId = 1, popupRounds = 0;
  const zb::FrameObserver play = [&](zb::GameSession& s) {
    zb::Scene& scene = s.scene();
    const Clock::time_point now = Clock::now();
    if (!inYard) {
      if (!logoShown) {
        logoShown = true;
        std::printf("first_logo_frame %.6f\n", std::chrono::duration<double>(now - start).count());
      }
      if (scene.sceneName() == "game") {
        inYard = true;
        yardAt = now;
        std::printf("first_yard_frame %.6f\n", std::chrono::duration<double>(now - start).count());
        std::fflush(stdout);
        return true;
      }
      scene.input().press(touchId, {360, 640});  // the logo takes a tap anywhere
      scene.input().release(touchId, {360, 640});
      ++touchId;
      return true;
    }
    const double inYardFor = std::chrono::duration<double>(now - yardAt).count();
    if (now >= nextTap) {
      zb::tapRoad(scene, touchId++);
      nextTap = now + std::chrono::milliseconds(200);
    }
    // The upgrade popup up for a second every twenty.
    if (auto* hub = scene.FindObjectOfType<UIManager>(true)) {
      if (!popupUp && inYardFor >= 20.0 * (popupRounds + 1)) {
        hub->upgrade();
        popupUp = true;
        ++popupRounds;
        popupAt = now;
      } else if (popupUp && now - popupAt > std::chrono::seconds(1)) {
        hub->x_upgrade();
        popupUp = false;
      }
    }
    return std::chrono::duration<double>(now - start).count() < seconds;
  };
  const int status = zb::runWindowApp(session, play);
  std::printf("done\n");
  return status;
}
