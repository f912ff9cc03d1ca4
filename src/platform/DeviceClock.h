// The device's date and time when the game starts: the machine's own local clock, or a moment
// fixed on the command line so that scripts write the same dates on every machine. From there
// the scene's clock carries it on with the frames it runs.
#pragma once

#include <optional>
#include <string_view>

namespace zb {

struct DeviceTime {
  double utcSeconds = 0;     // since 1970-01-01 00:00:00 UTC
  int utcOffsetSeconds = 0;  // the device's zone: local time = utcSeconds + this
};

// Now, by the machine's clock and time zone.
DeviceTime machineDeviceTime();

// "YYYY-MM-DD HH:MM:SS" as the device's local date and time, in a zone at UTC so that a fixed
// moment reads the same wherever a script runs; nullopt for any other text or a date that does
// not exist.
std::optional<DeviceTime> parseDeviceTime(std::string_view text);

}  // namespace zb
