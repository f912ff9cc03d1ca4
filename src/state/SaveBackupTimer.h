// Keeps backups of the saved game as it is played: each frame tells the game's backup schedule
// the play time that passed, and each save that lands asks it whether a backup is due (see
// BackupSchedule). While no object of this kind is live, saves take no backups.
#pragma once

#include "engine/Component.h"

class SaveBackupTimer : public zb::Component {
 public:
  const char* className() const override { return "SaveBackupTimer"; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};
