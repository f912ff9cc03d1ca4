// The date of an HTTP "Date" header, as a server writes it: the IMF-fixdate
// "Thu, 24 Dec 2026 10:00:00 GMT", the obsolete RFC 850 form "Thursday, 24-Dec-26 10:00:00 GMT"
// and the asctime form "Thu Dec 24 10:00:00 2026", with GMT (or UTC, or no zone in asctime) or a
// numeric offset such as "+0900". Every field is checked: a day that its month lacks, hour 24,
// a weekday that does not fall on the date, or anything left over makes the text unreadable, so
// a bad header can never become some day that opens a claim.
#pragma once

#include <optional>
#include <string_view>

namespace zb {

// The UTC date as the number yyyyMMdd (20261224), or nullopt when the text is not a good date.
std::optional<int> ParseHttpDate(std::string_view text);

}  // namespace zb
