#include "state/SaveBackupTimer.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "platform/PrefsStore.h"
#include "state/BackupSchedule.h"

ZB_REGISTER_COMPONENT(SaveBackupTimer);

void SaveBackupTimer::OnEnable() {
  zb::gameBackupSchedule().played(0, scene().clock().localSeconds());
  // Runs on the thread that landed the save, while no other write of the file can begin.
  zb::Preferences().setAfterSave([](const std::string& path) {
    if (!path.empty()) zb::gameBackupSchedule().afterSave(path);
  });
}

void SaveBackupTimer::Update() {
  zb::gameBackupSchedule().played(scene().time().deltaTime, scene().clock().localSeconds());
}

void SaveBackupTimer::OnDisable() { zb::Preferences().setAfterSave(nullptr); }
