/*
 * Gives the start time either from the system clock with its local offset, or from a strictly
 * checked text taken as UTC with offset 0.
 */
#include "platform/DeviceClock.h"

#include <chrono>
#include <charconv>
#include <ctime>

namespace zb {

DeviceTime machineDeviceTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // The offset is the one in force at this moment, daylight saving included.
  return {duration<double>(now.time_since_epoch()).count(), static_cast<int>(local.tm_gmtoff)};
}

namespace {

// Exactly `digits` decimal digits at text[at..].
bool number(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  // With the length and the digits checked first, from_chars has nothing left to reject.
  if (at + digits > text.size()) return false;
  for (std::size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  return true;
}

}  // namespace

std::optional<DeviceTime> parseDeviceTime(std::string_view text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The length test comes first, so the fixed positions after it are within the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':' || !number(text, 0, 4, y) || !number(text, 5, 2, mo) ||
      !number(text, 8, 2, d) || !number(text, 11, 2, h) || !number(text, 14, 2, mi) ||
      !number(text, 17, 2, s))
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Rejects days such as 2023-02-29, and a leap second's 60.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  // 1970-01-02 00:00:01 gives 86400 + 1 = 86401.
  const auto t = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
  return DeviceTime{static_cast<double>(t.time_since_epoch().count()), 0};
}

}  // namespace zb
