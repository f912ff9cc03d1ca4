// The store's file: opening it, the fallbacks when it cannot be used, moving a damaged one aside,
// and copying a sound one.
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/PrefsFileCheck.h"
#include "platform/PrefsStore.h"

namespace zb {

namespace fs = std::filesystem;
using prefs_file::Opened;
using prefs_file::OpenResult;
using prefs_file::openAndCheck;

void (*PrefsStore::afterMoveStep)(int step) = nullptr;

std::string PrefsStore::freeAsideName(const std::string& path, const std::string& label) {
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + "." + label + "-" + std::to_string(n);
    std::error_code ec;
    bool taken = fs::exists(candidate, ec);
    if (ec) return {};
    if (!taken) return candidate;
  }
  return {};
}

// Journal files first: however a move is cut short, the journal left beside the main name is never
// the moved copy's one taken for a fresh file's. A move of a damaged store cut short is finished
// by the next start, which finds the main file still damaged.
bool PrefsStore::moveFiles(const std::string& from, const std::string& to, std::string* error) {
  int step = 0;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code ec;
    if (*suffix && !fs::exists(from + suffix, ec)) continue;
    fs::rename(from + suffix, to + suffix, ec);
    if (ec) {
      if (error) *error = ec.message();
      return false;
    }
    if (afterMoveStep) afterMoveStep(++step);
  }
  return true;
}

void PrefsStore::forget() {
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();
}

bool PrefsStore::adopt(sqlite3* db, const std::string& path) {
  db_ = db;
  if (!prepare()) {
    lastError_ = std::string("cannot use the preferences: ") + sqlite3_errmsg(db_);
    close();
    return false;
  }
  // A sound store: closing may fold the journal in again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  path_ = path;
  return true;
}

bool PrefsStore::openFile(const std::string& path) {
  writer_.stop();
  std::lock_guard lock(mutex_);
  forget();
  cannotSave_ = false;

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  for (int attempt = 0; attempt < 2; ++attempt) {
    Opened o = openAndCheck(path, false);
    if (o.result == OpenResult::Ok) return adopt(o.db, path);
    lastError_ = o.error;
    if (o.result == OpenResult::Unavailable) {
      // A read-only file, folder or file system, or a full disk: the save there is whole, so it
      // is loaded and play goes on without saving.
      Opened ro = openAndCheck(path, true);
      if (ro.result == OpenResult::Ok && adopt(ro.db, path)) {
        cannotSave_ = true;
        std::cerr << "zurbike: the saved game cannot be written (" << o.error
                  << "); it is loaded and play goes on without saving\n";
        return true;
      }
      break;
    }
    if (attempt > 0) break;
    std::string dst = freeAsideName(path, "damaged"), error;
    if (dst.empty()) break;
    if (!moveFiles(path, dst, &error)) {
      lastError_ = "cannot move the damaged preferences aside: " + error;
      break;
    }
    movedAside_ = dst;
    std::cerr << "zurbike: damaged preferences moved to " << dst << "; starting fresh\n";
  }
  std::cerr << "zurbike: preferences kept in memory only: " << lastError_ << "\n";
  std::string error = lastError_, moved = movedAside_;
  openMemory();  // the lock is ours already, and the writer stopped
  lastError_ = error;
  movedAside_ = moved;
  cannotSave_ = true;
  return false;
}

bool PrefsStore::openForReading(const std::string& path) {
  writer_.stop();
  std::lock_guard lock(mutex_);
  forget();
  Opened o = openAndCheck(path, true);
  if (o.result == OpenResult::Ok && adopt(o.db, path)) {
    cannotSave_ = true;
    return true;
  }
  const std::string error = o.result == OpenResult::Ok ? lastError_ : o.error;
  openMemory();
  lastError_ = error;
  cannotSave_ = true;
  return false;
}

void PrefsStore::openMemory() {
  writer_.stop();
  std::lock_guard lock(mutex_);
  forget();
  cannotSave_ = false;
  Opened o = openAndCheck(":memory:", false);
  db_ = o.db;
  if (!db_ || !prepare()) {
    // Only when SQLite cannot even make a memory database; every call then answers defaults.
    lastError_ = o.error.empty() ? "cannot start the preferences" : o.error;
    close();
  }
}

bool PrefsStore::backupTo(const std::string& path) {
  if (!db_ || path_.empty()) {
    lastError_ = "no saved game on disk to copy";
    return false;
  }
  // A batch in progress is not yet the save; the copy would be of the one before.
  if (depth_ > 0) {
    lastError_ = "a save is in progress";
    return false;
  }
  // A damaged store copied would push a sound backup out of the rotation.
  bool hasTable = false;
  int rc = prefs_file::checkShape(db_, hasTable);
  if (rc != SQLITE_OK || !hasTable) {
    lastError_ = std::string("the saved game failed its check: ") +
                 (rc != SQLITE_OK ? sqlite3_errstr(rc) : "no preferences table");
    return false;
  }
  sqlite3* dest = nullptr;
  rc = sqlite3_open_v2(path.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* copy = sqlite3_backup_init(dest, "main", db_, "main");
    if (!copy) {
      rc = sqlite3_errcode(dest);
    } else {
      rc = sqlite3_backup_step(copy, -1);
      const int finished = sqlite3_backup_finish(copy);
      rc = rc == SQLITE_DONE ? finished : rc;
    }
  }
  // The copy carries the journal mode of the store; as a file of its own it needs no journal.
  if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    lastError_ = std::string("cannot copy the saved game: ") +
                 (dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
  sqlite3_close_v2(dest);
  if (rc == SQLITE_OK) return true;
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix, ec);
  return false;
}

}  // namespace zb
