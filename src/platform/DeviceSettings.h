// What the game asks of the device while it runs: a frame rate to aim at, whether more than one
// touch point counts, and whether the screen may sleep. The start-up scene sets them; the window
// honours them.
#pragma once

namespace zb {

struct DeviceSettings {
  int targetFrameRate = 0;  // 0: the platform's own pace
  bool multiTouchEnabled = true;
  bool screenNeverSleeps = false;
};

DeviceSettings& deviceSettings();

}  // namespace zb
