// When a save of the game is followed by a backup: after the first save of a run, then after
// the first save once ten minutes of play have passed since the last backup. Play time is the
// game's own clock, so a paused game takes none and a headless run playing an hour a second
// takes six an hour like any other.
//
// Two threads meet here: the frame tells the time it played (played), and whoever lands a save
// calls afterSave, which takes the backup outside the lock, so the frame never waits on the
// copy. The game has one schedule for its whole run, whatever scenes come and go.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace zb {

class BackupSchedule {
 public:
  static constexpr double kPlaySecondsBetween = 600;

  // The frame: `seconds` more of game time played; the device's local time now.
  void played(double seconds, double localSeconds);
  // After a save of the store file at `storePath` landed: its backup if one is due. A backup
  // that fails (a damaged store, a folder that cannot be written) is tried again at the next
  // save. True when one was taken.
  bool afterSave(const std::string& storePath);

 private:
  std::mutex mutex_;
  double playSeconds_ = 0;
  double localSeconds_ = 0;
  std::optional<double> lastTaken_;
  bool warned_ = false;
};

// The game's schedule.
BackupSchedule& gameBackupSchedule();

}  // namespace zb
