// Reading the day out of a Date header: the three forms, zones, and every field checked.
#include <gtest/gtest.h>

#include "platform/HttpDate.h"

namespace {

TEST(ParseHttpDate, TheThreeFormsZonesAndBadFields) {
  struct Case {
    const char* text;
    int wanted;  // 0: unreadable
  } cases[] = {
      {"Thu, 24 Dec 2026 10:00:00 GMT", 20261224},
      {"  Thu, 24 Dec 2026 23:59:59 GMT\r\n", 20261224},
      {"Thursday, 24-Dec-26 10:00:00 GMT", 20261224},
      {"Thu Dec 24 10:00:00 2026", 20261224},
      {"Sun Nov  6 08:49:37 1994", 19941106},
      {"Thu, 24 Dec 2026 10:00:00 UTC", 20261224},
      // An offset turns the local day into the UTC one, across midnight both ways.
      {"Fri, 25 Dec 2026 08:59:00 +0900", 20261224},
      {"Fri, 25 Dec 2026 09:00:00 +0900", 20261225},
      {"Thu, 31 Dec 2026 20:30:00 -0400", 20270101},
      {"Thu, 24 Dec 2026 10:00:00 +2400", 0},
      // Leap years.
      {"Tue, 29 Feb 2028 12:00:00 GMT", 20280229},
      {"Mon, 29 Feb 2027 12:00:00 GMT", 0},
      {"Wed, 01 Mar 2000 00:00:00 GMT", 20000301},
      {"Tue, 29 Feb 2100 00:00:00 GMT", 0},
      // Fields out of range.
      {"Fri, 32 Dec 2026 10:00:00 GMT", 0},
      {"Thu, 00 Dec 2026 10:00:00 GMT", 0},
      {"Thu, 31 Apr 2026 10:00:00 GMT", 0},
      {"Thu, 24 Dec 2026 24:00:00 GMT", 0},
      {"Thu, 24 Dec 2026 10:60:00 GMT", 0},
      {"Thu, 31 Dec 2026 23:59:60 GMT", 20261231},  // a leap second
      {"Thu, 24 Dec 2026 10:00:61 GMT", 0},
      {"Thu, 24 Dcm 2026 10:00:00 GMT", 0},
      // A weekday that is not the date's, or text left over or missing.
      {"Fri, 24 Dec 2026 10:00:00 GMT", 0},
      {"Thu, 24 Dec 2026 10:00:00 GMT extra", 0},
      {"Thu, 24 Dec 2026 10:00:00", 0},
      {"Thu, 24 Dec 2026 10:00 GMT", 0},
      {"Thu, 4 Dec 2026 10:00:00 GMT", 0},
      {"", 0},
      {"garbage", 0},
      {"1766570400", 0},
  };
  for (const auto& c : cases) {
    auto got = zb::ParseHttpDate(c.text);
    if (c.wanted == 0)
      EXPECT_FALSE(got.has_value()) << c.text << " read as " << got.value_or(0);
    else
      EXPECT_EQ(got.value_or(0), c.wanted) << c.text;
  }
}

}  // namespace
