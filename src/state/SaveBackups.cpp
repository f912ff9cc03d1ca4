/*
 * Keeps a folder of dated copies of the store, thins it out and swaps a chosen copy back in. Only
 * the two paths are held in memory: names() reads the folder afresh for whoever needs it, and its
 * sorted order is what the rest relies on for age. A backup goes from a checked source to a
 * partial file, then to its real name, then to prune. Bringing one back goes through inspect, a
 * full copy beside the store, the old store's move aside and a final rename.
 */
#include "state/SaveBackups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace zb {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".sqlite3";
// Added after the whole name, so a partial file fails the length test of isBackupName and is
// neither listed, pruned nor restored.
constexpr std::string_view kPartial = ".partial";
// "20261224-141500-000007.sqlite3"
constexpr std::size_t kStampLength = 15, kCounterDigits = 6;
// 15 + 1 + 6 + 8 = 30 characters.
constexpr std::size_t kNameLength = kStampLength + 1 + kCounterDigits + kSuffix.size();

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length is tested first, so the fixed positions read after it all exist. Only the shape is
// judged: month 13 passes here, and dayOf deals with it. Apart from dashes and the suffix only
// digits fit, so no path separator gets through to inspect.
bool isBackupName(std::string_view name) {
  return name.size() == kNameLength && name.ends_with(kSuffix) && name[8] == '-' &&
         name[kStampLength] == '-' && digits(name.substr(0, 8)) && digits(name.substr(9, 6)) &&
         digits(name.substr(kStampLength + 1, kCounterDigits));
}

// A view into the caller's string, which has to outlive it. Stamps have fixed width, so comparing
// them as text compares their times.
std::string_view stampOf(std::string_view name) { return name.substr(0, kStampLength); }

// Base ten despite the leading zeros: "000007" gives 7.
long counterOf(std::string_view name) {
  long n = 0;
  const std::string_view d = name.substr(kStampLength + 1, kCounterDigits);
  std::from_chars(d.data(), d.data() + d.size(), n);
  return n;
}

using Days = std::chrono::sys_days;

Days dayOf(double localSeconds) {
  using namespace std::chrono;
  // Rounded down twice, so times before the epoch fall on the right day too: 86399.9 is day 0,
  // 86400 is day 1, -1 is day -1.
  return floor<days>(sys_seconds{seconds{static_cast<long long>(std::floor(localSeconds))}});
}

// The day a name's stamp says; the epoch for a date that does not exist.
Days dayOf(std::string_view name) {
  int y = 0, m = 0, d = 0;
  std::from_chars(name.data(), name.data() + 4, y);
  std::from_chars(name.data() + 4, name.data() + 6, m);
  std::from_chars(name.data() + 6, name.data() + 8, d);
  const std::chrono::year_month_day date{std::chrono::year{y},
                                         std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // A date such as 20260230 lands on the epoch, far outside prune's window of days, so that backup
  // stays only while it is among the newest.
  return date.ok() ? Days{date} : Days{};
}

// Midnight at the start of the day; dayOf turns it back into the same day, which is what take
// needs for its pruning.
double secondsAt(Days day) {
  return static_cast<double>(std::chrono::sys_seconds{day}.time_since_epoch().count());
}

// The seconds already are local time, so no time zone is applied: 90061 gives "19700102-010101".
// The zero padding is what makes text order equal time order.
std::string stampAt(double localSeconds) {
  using namespace std::chrono;
  const auto t = sys_seconds{seconds{static_cast<long long>(std::floor(localSeconds))}};
  const auto day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss clock{t - day};
  char out[32];
  std::snprintf(out, sizeof out, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return out;
}

// "20261224-141500" as "2026-12-24 14:15:00".
std::string readableStamp(std::string_view stamp) {
  std::string s(stamp);
  return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) +
         ":" + s.substr(11, 2) + ":" + s.substr(13, 2);
}

// The copy reaches the disk before it takes the store's place.
bool syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A read-only descriptor is enough, since fsync flushes the file's data whichever descriptor
  // wrote them.
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

SaveBackups::SaveBackups(const std::string& dataDir)
    : dataDir_(dataDir), folder_((fs::path(dataDir) / kFolder).string()) {}

// A missing folder sets the error code, which ends the loop at once, so it reads as no backups.
std::vector<std::string> SaveBackups::names() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (isBackupName(name)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> SaveBackups::take(const std::string& storePath, double localSeconds,
                                             std::string* error) {
  std::error_code ec;
  // The store is found and checked before the folder is touched, so a refused one leaves no trace
  // there.
  if (!fs::is_regular_file(storePath, ec)) {
    if (error) *error = "no saved game at " + storePath;
    return std::nullopt;
  }
  PrefsStore store;
  if (!store.openForReading(storePath)) {
    if (error) *error = "the saved game failed its check: " + store.lastError();
    return std::nullopt;
  }
  fs::create_directories(folder_, ec);
  if (ec) {
    if (error) *error = "cannot make " + folder_ + ": " + ec.message();
    return std::nullopt;
  }
  // A copy cut short by a kill never got its name; nothing else will remove it.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().ends_with(kPartial)) fs::remove(it->path(), ec);

  const std::vector<std::string> existing = names();
  std::string stamp = stampAt(localSeconds);
  long counter = 1;
  if (!existing.empty()) {
    // Example: the newest is 20261224-141500-000007 and the clock says 14:10:00. The stamp is
    // raised to 141500 and the counter becomes 8, so the new name still sorts last. Counting on
    // from the newest also separates two backups taken within one second.
    const std::string& newest = existing.back();
    // A clock set back must not sort the new backup before older ones.
    if (std::string_view(stamp) < stampOf(newest)) stamp = std::string(stampOf(newest));
    counter = counterOf(newest) + 1;
  }
  char counterText[32];
  std::snprintf(counterText, sizeof counterText, "%0*ld", static_cast<int>(kCounterDigits), counter);
  const std::string name = stamp + "-" + counterText + std::string(kSuffix);
  const std::string path = (fs::path(folder_) / name).string();
  const std::string partial = path + std::string(kPartial);

  // What a failed copy leaves behind still ends in the partial suffix, so the sweep above removes
  // it on a later call.
  if (!store.backupTo(partial)) {
    if (error) *error = store.lastError();
    return std::nullopt;
  }
  // Both names are in one folder, so the rename puts the whole file there in a single step.
  fs::rename(partial, path, ec);
  if (ec) {
    fs::remove(partial, ec);
    if (error) *error = "cannot name the backup " + name + ": " + ec.message();
    return std::nullopt;
  }
  // With the clock set back, the days are counted from the newest name's.
  prune(std::max(localSeconds, secondsAt(dayOf(name))));
  return name;
}

// Two rules fill one set and whatever is in neither goes: the newest ten by position, then one
// backup for each recent day.
void SaveBackups::prune(double localSeconds) {
  const std::vector<std::string> all = names();
  const Days today = dayOf(localSeconds);
  std::set<std::string> keep;
  const std::size_t newest = kNewestKept;
  // With 12 backups this starts at index 2. The test keeps the unsigned subtraction from wrapping
  // when there are fewer than ten.
  for (std::size_t i = all.size() > newest ? all.size() - newest : 0; i < all.size(); ++i)
    keep.insert(all[i]);
  std::set<Days> daysSeen;
  // Newest first, so the first backup met for a day is the newest of that day.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const Days day = dayOf(*it);
    const auto back = (today - day).count();
    // Today counts as 0, so on the 24th the window runs from the 18th to the 24th. Days ahead of
    // today give a negative count and are left to the first rule. A day is marked as seen only
    // once it is inside the window.
    if (back >= 0 && back < kDaysKept && daysSeen.insert(day).second) keep.insert(*it);
  }
  std::error_code ec;
  for (const std::string& name : all)
    if (!keep.contains(name)) fs::remove(fs::path(folder_) / name, ec);
}

SaveBackups::Entry SaveBackups::inspect(const std::string& given) const {
  // Each early return leaves `sound` false and names its problem; only the last step sets it.
  Entry e;
  e.name = given.ends_with(kSuffix) ? given : given + std::string(kSuffix);
  if (!isBackupName(e.name)) {
    e.problem = "no backup is named " + given;
    return e;
  }
  const std::string path = (fs::path(folder_) / e.name).string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    e.problem = "no backup is named " + given;
    return e;
  }
  e.time = readableStamp(stampOf(e.name));
  PrefsStore store;
  if (!store.openForReading(path)) {
    e.problem = "damaged: " + store.lastError();
    return e;
  }
  // A file can pass the store's own check and still hold no game, so one key of the record is
  // asked for.
  if (!store.has("COIN")) {
    e.problem = "damaged: it holds no saved game";
    return e;
  }
  // Read as the game loads: a value whose check fails counts as the field's first value.
  TaggedPrefs tagged(store);
  // Supplies the fallback twice: for an entry the tagged store does not give, and for a text that
  // does not parse as a number.
  const GameVarRecord initial;
  e.gold = BigAmount::parseOr(tagged.getString("COIN", initial.COIN.toString()), initial.COIN);
  e.speedLevel = BigAmount::parseOr(tagged.getString("ZUR_SPEED_LV", initial.ZUR_SPEED_LV.toString()),
                                    initial.ZUR_SPEED_LV);
  e.stage = tagged.getInt("checklimit_max_index", initial.checklimit_max_index);
  e.sound = true;
  return e;
}

// Opens and checks every file in turn, so the cost grows with the backups kept.
std::vector<SaveBackups::Entry> SaveBackups::list() const {
  std::vector<Entry> out;
  for (const std::string& name : names()) out.push_back(inspect(name));
  return out;
}

bool SaveBackups::restore(const std::string& name, std::string* message) {
  auto say = [&](std::string text) {
    if (message) *message = std::move(text);
  };
  const Entry e = inspect(name);
  if (!e.sound) {
    say("cannot restore " + name + ": " + e.problem + "; nothing was changed");
    return false;
  }
  const std::string stem = e.name.substr(0, e.name.size() - kSuffix.size());
  const std::string storePath = (fs::path(dataDir_) / "prefs.sqlite3").string();
  // Beside the store rather than in the backup folder, so the last step is a rename within one
  // directory.
  const std::string incoming = storePath + ".restoring";
  std::error_code ec;
  // Copied in full before anything of the current store moves, so a failed copy changes nothing.
  fs::copy_file(fs::path(folder_) / e.name, incoming, fs::copy_options::overwrite_existing, ec);
  if (ec || !syncFile(incoming)) {
    fs::remove(incoming, ec);
    say("cannot restore " + e.name + ": the copy failed" + (ec ? ": " + ec.message() : "") +
        "; nothing was changed");
    return false;
  }
  // Stays empty when the data dir has no store yet; the messages below use that to tell whether
  // one was replaced.
  std::string aside;
  if (fs::exists(storePath, ec)) {
    aside = PrefsStore::freeAsideName(storePath, "replaced");
    std::string error;
    // An empty name means none was free, and it counts as a failure just like a failed move.
    if (aside.empty() || !PrefsStore::moveFiles(storePath, aside, &error)) {
      fs::remove(incoming, ec);
      say("cannot restore " + e.name + ": the current store cannot be moved aside" +
          (error.empty() ? "" : ": " + error));
      return false;
    }
  }
  // From the move aside until this rename nothing stands at the store's path, so a failure here
  // has to tell the player where the old store went.
  fs::rename(incoming, storePath, ec);
  if (ec) {
    say("cannot restore " + e.name + ": " + ec.message() +
        (aside.empty() ? "" : "; the store it was to replace is at " + aside));
    return false;
  }
  say("restored " + stem + " (gold " + e.gold.toString() + ", speed level " +
      e.speedLevel.toString() + ", stage " + std::to_string(e.stage) + ")" +
      (aside.empty() ? "" : "; the store it replaced is kept as " + fs::path(aside).filename().string()));
  return true;
}

}  // namespace zb
