// The device's date and time, virtual: it starts at a settable moment and moves only with the
// frames the scene runs, so "now" is reproducible in tests and console scripts.
#pragma once

#include <cstdint>

namespace zb {

class VirtualClock {
 public:
  // 2024-01-01 00:00:00 UTC unless set otherwise.
  static constexpr double kDefaultStart = 1704067200.0;

  double secondsSinceEpoch() const { return start_ + elapsed_; }
  void set(double secondsSinceEpoch) {
    start_ = secondsSinceEpoch;
    elapsed_ = 0;
  }
  // Summed apart from the start: frame times added to a large epoch count lose their last
  // digits, and a second of frames would come out a hair short of a second.
  void advance(double seconds) { elapsed_ += seconds; }
  // The device's offset from UTC, for local calendar days.
  int utcOffsetSeconds() const { return utcOffset_; }
  void setUtcOffsetSeconds(int offset) { utcOffset_ = offset; }
  double localSeconds() const { return secondsSinceEpoch() + utcOffset_; }

 private:
  double start_ = kDefaultStart;
  double elapsed_ = 0;
  int utcOffset_ = 0;
};

}  // namespace zb
