#include "platform/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include <ctime>

namespace zb {
namespace {

TEST(DeviceClock, ReadsALocalDateAndTime) {
  struct Case {
    const char* text;
    double utcSeconds;  // -1: refused
  };
  const Case cases[] = {
      {"1970-01-01 00:00:00", 0},
      {"2026-12-24 12:00:00", 1798113600},
      {"2026-12-24 00:00:00", 1798070400},
      {"2024-02-29 23:59:59", 1709251199},
      {"2023-02-29 10:00:00", -1},  // no leap day that year
      {"2026-13-01 10:00:00", -1},
      {"2026-00-10 10:00:00", -1},
      {"2026-04-31 10:00:00", -1},
      {"2026-12-24 24:00:00", -1},
      {"2026-12-24 10:60:00", -1},
      {"2026-12-24 10:00:60", -1},
      {"2026-12-24 1:00:00", -1},
      {"2026-12-24 10:00:00 ", -1},
      {"2026/12/24 10:00:00", -1},
      {"+026-12-24 10:00:00", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    auto t = parseDeviceTime(c.text);
    if (c.utcSeconds < 0) {
      EXPECT_FALSE(t) << c.text;
      continue;
    }
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->utcSeconds, c.utcSeconds) << c.text;
    // A fixed moment is the same local time on every machine.
    EXPECT_EQ(t->utcOffsetSeconds, 0) << c.text;
  }
}

TEST(DeviceClock, TheMachineClockIsNowInTheLocalZone) {
  // Read on the clock the device time reads: time() may run a tick behind it.
  auto seconds = [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); };
  const double before = seconds();
  const DeviceTime t = machineDeviceTime();
  const double after = seconds();
  EXPECT_GE(t.utcSeconds, before);
  EXPECT_LE(t.utcSeconds, after);
  const std::time_t whole = static_cast<std::time_t>(before);
  std::tm local{};
  localtime_r(&whole, &local);
  EXPECT_EQ(t.utcOffsetSeconds, local.tm_gmtoff);
}

}  // namespace
}  // namespace zb
