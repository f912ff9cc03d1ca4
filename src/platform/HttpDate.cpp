/*
 * Turns the text of an HTTP date into a UTC day number by trying three strict layouts in turn.
 * Each layout fills a Stamp through a Reader, whose first mismatch makes all later reads fail, so
 * the layouts read straight through and test the result once at the end. ParseHttpDate then checks
 * the ranges and the weekday, and shifts the time by its zone through a count of days and back to
 * a calendar date.
 */
#include "platform/HttpDate.h"

#include <array>
#include <cctype>
#include <string>

namespace zb {

namespace {

// Monday comes first because ParseHttpDate compares this index with a weekday counted from Monday.
constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Needs m from 1 to 12; ParseHttpDate tests the month before it calls this.
int daysIn(int y, int m) {
  static constexpr int kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDaysIn[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(int y, int m, int d) {
  // Years run from March here, so a leap day is the last day of its year and shifts no month after
  // it.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Day of the year from 1 March: 24 December gives (153 * 9 + 2) / 5 + 23 = 298.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01;
  // 2026-12-24 gives 20811.
  return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes the leap days out before dividing, so the last day of a leap year does not spill into
  // the next.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// A cursor over the text: every read either matches exactly or fails.
struct Reader {
  std::string_view s;
  bool ok = true;

  bool done() const { return s.empty(); }
  void lit(std::string_view t) {
    if (ok && s.substr(0, t.size()) == t)
      s.remove_prefix(t.size());
    else
      ok = false;
  }
  // Exactly n digits.
  int digits(int n) {
    int v = 0;
    // On failure nothing is consumed and the 0 is meaningless; callers rely on ok.
    if (!ok || static_cast<int>(s.size()) < n) return ok = false, 0;
    for (int i = 0; i < n; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return ok = false, 0;
      v = v * 10 + (s[i] - '0');
    }
    s.remove_prefix(n);
    return v;
  }
  // One of the names; its index.
  template <std::size_t N>
  int name(const std::array<std::string_view, N>& names) {
    if (ok) {
      // Longest first, so "Sunday" is not read as "Sun" + "day".
      int best = -1;
      for (std::size_t i = 0; i < N; ++i)
        if (s.substr(0, names[i].size()) == names[i] &&
            (best < 0 || names[i].size() > names[best].size()))
          best = static_cast<int>(i);
      if (best >= 0) {
        s.remove_prefix(names[best].size());
        return best;
      }
    }
    ok = false;
    return 0;
  }
};

struct Stamp {
  int weekday = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  int offsetMinutes = 0;  // east of UTC
};

void readClock(Reader& r, Stamp& t) {
  t.hour = r.digits(2);
  r.lit(":");
  t.minute = r.digits(2);
  r.lit(":");
  t.second = r.digits(2);
}

// " GMT", " UTC", " UT" or " +hhmm" / " -hhmm".
void readZone(Reader& r, Stamp& t) {
  r.lit(" ");
  if (!r.ok) return;
  for (std::string_view z : {"GMT", "UTC", "UT"}) {
    // The zone name must be all that is left, so "GMT+1" fails.
    if (r.s == z) {
      r.s = {};
      return;
    }
  }
  // The sign covers hours and minutes alike: "-0330" gives -210.
  if (!r.s.empty() && (r.s[0] == '+' || r.s[0] == '-')) {
    const int sign = r.s[0] == '-' ? -1 : 1;
    r.s.remove_prefix(1);
    const int hh = r.digits(2);
    const int mm = r.digits(2);
    if (hh > 23 || mm > 59) r.ok = false;
    t.offsetMinutes = sign * (hh * 60 + mm);
    return;
  }
  r.ok = false;
}

bool imfFixdate(std::string_view text, Stamp& t) {  // Thu, 24 Dec 2026 10:00:00 GMT
  Reader r{text};
  t.weekday = r.name(kDays);
  r.lit(", ");
  t.day = r.digits(2);
  r.lit(" ");
  t.month = r.name(kMonths) + 1;
  r.lit(" ");
  t.year = r.digits(4);
  r.lit(" ");
  readClock(r, t);
  readZone(r, t);
  return r.ok && r.done();
}

bool rfc850(std::string_view text, Stamp& t) {  // Thursday, 24-Dec-26 10:00:00 GMT
  Reader r{text};
  t.weekday = r.name(kLongDays);
  r.lit(", ");
  t.day = r.digits(2);
  r.lit("-");
  t.month = r.name(kMonths) + 1;
  r.lit("-");
  t.year = 2000 + r.digits(2);  // every date a server sends us is of this century
  r.lit(" ");
  readClock(r, t);
  readZone(r, t);
  return r.ok && r.done();
}

bool asctime(std::string_view text, Stamp& t) {  // Thu Dec 24 10:00:00 2026, day padded " 6"
  Reader r{text};
  t.weekday = r.name(kDays);
  r.lit(" ");
  t.month = r.name(kMonths) + 1;
  r.lit(" ");
  // A second space means a padded, one-digit day, as in "Dec  6".
  if (r.ok && !r.s.empty() && r.s[0] == ' ') {
    r.s.remove_prefix(1);
    t.day = r.digits(1);
  } else {
    t.day = r.digits(2);
  }
  r.lit(" ");
  readClock(r, t);
  r.lit(" ");
  t.year = r.digits(4);
  // Without a zone the offset stays 0, which reads the time as UTC.
  if (r.ok && !r.done()) readZone(r, t);
  return r.ok && r.done();
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<int> ParseHttpDate(std::string_view text) {
  text = trimmed(text);
  Stamp t;
  // A failed layout may leave fields behind, so the stamp is cleared before the next one.
  if (!imfFixdate(text, t) && !rfc850(text, (t = {})) && !asctime(text, (t = {})))
    return std::nullopt;
  // The month is tested before daysIn indexes its table with it. Second 60 allows for a leap
  // second.
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysIn(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 60)
    return std::nullopt;
  // The weekday is compared with the date as written, before the offset can move it to another
  // day.
  const long long days = daysFromCivil(t.year, t.month, t.day);
  // 1970-01-01 was a Thursday (index 3 from Monday).
  if ((days % 7 + 7 + 3) % 7 != t.weekday) return std::nullopt;
  // 08:00 on 24 December at +0900 is 60 minutes before that midnight, so the UTC date is the 23rd.
  const long long minutes = days * 1440 + t.hour * 60 + t.minute - t.offsetMinutes;
  // Rounds down below zero too: -30 minutes is day -1, where plain division would give day 0.
  long long utcDays = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  int y = 0, m = 0, d = 0;
  civilFromDays(utcDays, y, m, d);
  return y * 10000 + m * 100 + d;
}

}  // namespace zb
