// Copies of the saved game in backups/ of the data dir, so an overwritten save or a damaged file
// is never the end of a game: the player lists them and brings one back.
//
// A backup is named by the device's local time and a counter, 20261224-141500-000007.sqlite3,
// both never going back (a clock set back takes the newest name's time), so names sort by age
// and never collide. Each new backup prunes the folder: the newest ten stay, and the newest of
// each of the last seven days. Only a store that passes its check is copied, and a copy gets
// its name only once it is whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/BigAmount.h"

namespace zb {

class SaveBackups {
 public:
  static constexpr int kNewestKept = 10;
  static constexpr int kDaysKept = 7;
  static constexpr const char* kFolder = "backups";

  explicit SaveBackups(const std::string& dataDir);

  const std::string& folder() const { return folder_; }

  // A backup of the store file at `storePath`, read through a connection of its own, taken at
  // the device's local time `localSeconds`; then the rotation. Its file name, or nullopt and
  // *error. Safe beside the game's own connection as long as no write of the file is under way.
  std::optional<std::string> take(const std::string& storePath, double localSeconds,
                                  std::string* error);
  // Removes every backup the rule does not keep at local time `localSeconds`.
  void prune(double localSeconds);

  // The backups' file names, oldest first.
  std::vector<std::string> names() const;

  // What a backup holds, read as the game would load it.
  struct Entry {
    std::string name;
    std::string time;  // "2026-12-24 14:15:00", device time
    bool sound = false;
    std::string problem;  // why it cannot be restored; empty when sound
    BigAmount gold;
    BigAmount speedLevel;
    int stage = 0;  // the highest checkpoint stage reached
  };
  // Every backup, oldest first.
  std::vector<Entry> list() const;
  // A backup by file name (the .sqlite3 may be left off); a damaged one or a name that is none
  // gives a problem.
  Entry inspect(const std::string& name) const;

  // Puts the backup in place of the data dir's store: the store there is moved aside to
  // prefs.sqlite3.replaced-N, kept. A damaged backup changes nothing. *message says what was
  // done, or why not.
  bool restore(const std::string& name, std::string* message);

 private:
  std::string dataDir_;
  std::string folder_;
};

}  // namespace zb
