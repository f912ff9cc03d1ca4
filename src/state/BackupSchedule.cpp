/*
 * Decides under the lock whether a backup is due, copies with the lock released, then locks again
 * only to undo a failed attempt.
 */
#include "state/BackupSchedule.h"

#include <filesystem>
#include <iostream>

#include "state/SaveBackups.h"

namespace zb {

void BackupSchedule::played(double seconds, double localSeconds) {
  std::lock_guard lock(mutex_);
  playSeconds_ += seconds;
  localSeconds_ = localSeconds;
}

bool BackupSchedule::afterSave(const std::string& storePath) {
  std::optional<double> before;
  double local = 0;
  {
    std::lock_guard lock(mutex_);
    // With the last backup at 100 s of play, a save at 699 s takes none and one at 700 s does.
    if (lastTaken_ && playSeconds_ - *lastTaken_ < kPlaySecondsBetween) return false;
    before = lastTaken_;
    // Claimed before the copy starts, so a save landing meanwhile does not begin a second one.
    lastTaken_ = playSeconds_;
    local = localSeconds_;
  }
  std::string error;
  const std::string dataDir = std::filesystem::path(storePath).parent_path().string();
  if (SaveBackups(dataDir).take(storePath, local, &error)) return true;
  std::lock_guard lock(mutex_);
  lastTaken_ = before;
  // Once a run: a data dir that takes no backups would say so at every save.
  if (!warned_) std::cerr << "zurbike: no backup of the saved game: " << error << "\n";
  warned_ = true;
  return false;
}

BackupSchedule& gameBackupSchedule() {
  static BackupSchedule schedule;
  return schedule;
}

}  // namespace zb
