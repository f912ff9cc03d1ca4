// The device's date and time, virtual: it starts at a settable moment and moves only with the
// frames the scene runs, so "now" is reproducible in tests and console scripts.
#pragma once

#include <cstdint>

namespace zb {

class VirtualClock {
 public:
  // 2024-01-01 00:00:00 UTC unless set otherwise.
  static constexpr double kDefaultStart = 1704067200.0;

  double secondsSinceEpoch() const { return seconds_; }
  void set(double secondsSinceEpoch) { seconds_ = secondsSinceEpoch; }
  void advance(double seconds) { seconds_ += seconds; }
  // The device's offset from UTC, for local calendar days.
  int utcOffsetSeconds() const { return utcOffset_; }
  void setUtcOffsetSeconds(int offset) { utcOffset_ = offset; }
  double localSeconds() const { return seconds_ + utcOffset_; }

 private:
  double seconds_ = kDefaultStart;
  int utcOffset_ = 0;
};

}  // namespace zb
