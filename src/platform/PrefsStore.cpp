#include "platform/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace zb {

namespace fs = std::filesystem;

struct PrefsStore::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* count = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {select, exists, upsert, erase, count, begin, commit, rollback})
      sqlite3_finalize(s);
  }
};

namespace {

enum class OpenResult { Ok, Damaged, Unavailable };

struct Opened {
  sqlite3* db = nullptr;
  OpenResult result = OpenResult::Unavailable;
  std::string error;
};

// Leaves a statement ready for its next use however the caller leaves the scope.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

bool bindKey(sqlite3_stmt* s, std::string_view key) {
  return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

// Codes that say the file itself is not a sound database of ours, as opposed to busy, locked,
// forbidden or a full disk, which are no reason to move the file away.
bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
         primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// Opens the database, checks it and makes sure the table exists.
Opened openAndCheck(const std::string& target) {
  Opened o;
  int rc =
      sqlite3_open_v2(target.c_str(), &o.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto bad = [&](int code, const char* what) {
    o.result = isDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    o.error = std::string(what) + ": " + (o.db ? sqlite3_errmsg(o.db) : sqlite3_errstr(code));
    if (o.db) sqlite3_close_v2(o.db);
    o.db = nullptr;
    return o;
  };
  if (rc != SQLITE_OK) return bad(rc, "cannot open preferences");
  // Until the file has passed its check, closing must not fold the journal into it: a damaged
  // database goes aside as it was found, its journal beside it.
  sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A second copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(o.db, 2000);

  // Checked before anything is written, so a file that is not ours stays as it was.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(o.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return bad(rc, "cannot check preferences");
  rc = sqlite3_step(check);
  const unsigned char* first = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  bool sound = first && std::string_view(reinterpret_cast<const char*>(first)) == "ok";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return bad(rc, "preferences check failed");
  if (!sound) return bad(SQLITE_CORRUPT, "preferences check failed");
  sqlite3_stmt* shape = nullptr;
  rc = sqlite3_prepare_v2(o.db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &shape, nullptr);
  sqlite3_finalize(shape);
  if (rc != SQLITE_OK) {
    // No table yet is a new store; a table of another shape is not ours to read.
    rc = sqlite3_exec(o.db,
                      "CREATE TABLE prefs ("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return bad(rc, "preferences table unreadable");
  }

  rc = sqlite3_exec(o.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return bad(rc, "cannot set the journal");
  // Every commit reaches the disk, so even power loss keeps the last save.
  rc = sqlite3_exec(o.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return bad(rc, "cannot set the sync mode");
  o.result = OpenResult::Ok;
  return o;
}

// The first free name prefs.sqlite3.damaged-<n>, n from 1; empty when none can be probed.
std::string freeDamagedName(const std::string& path) {
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + ".damaged-" + std::to_string(n);
    std::error_code ec;
    bool taken = fs::exists(candidate, ec);
    if (ec) return {};
    if (!taken) return candidate;
  }
  return {};
}

}  // namespace

PrefsStore::PrefsStore() { openMemory(); }

PrefsStore::~PrefsStore() { close(); }

void PrefsStore::close() {
  if (db_ && depth_ > 0 && st_ && st_->rollback) sqlite3_step(st_->rollback);
  st_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  depth_ = 0;
  batchFailed_ = false;
}

void PrefsStore::fail(const std::string& what) {
  lastError_ = what + (db_ ? std::string(": ") + sqlite3_errmsg(db_) : std::string());
  if (depth_ > 0) batchFailed_ = true;
}

bool PrefsStore::prepare() {
  st_ = std::make_unique<Statements>();
  auto prep = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prep("SELECT kind, value FROM prefs WHERE key = ?1", &st_->select) &&
         prep("SELECT 1 FROM prefs WHERE key = ?1", &st_->exists) &&
         prep(
             "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) "
             "DO UPDATE SET kind = excluded.kind, value = excluded.value",
             &st_->upsert) &&
         prep("DELETE FROM prefs WHERE key = ?1", &st_->erase) &&
         prep("SELECT COUNT(*) FROM prefs", &st_->count) && prep("BEGIN IMMEDIATE", &st_->begin) &&
         prep("COMMIT", &st_->commit) && prep("ROLLBACK", &st_->rollback);
}

bool PrefsStore::openFile(const std::string& path) {
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  for (int attempt = 0; attempt < 2; ++attempt) {
    Opened o = openAndCheck(path);
    if (o.result == OpenResult::Ok) {
      db_ = o.db;
      if (prepare()) {
        // A sound store: closing may fold the journal in again.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        path_ = path;
        return true;
      }
      // A table of another shape: the file is not ours to read.
      o.result = OpenResult::Damaged;
      o.error = std::string("preferences table unreadable: ") + sqlite3_errmsg(db_);
      close();
    }
    lastError_ = o.error;
    if (o.result != OpenResult::Damaged || attempt > 0) break;

    std::string dst = freeDamagedName(path);
    if (dst.empty()) break;
    fs::rename(path, dst, ec);
    if (ec) {
      lastError_ = "cannot move the damaged preferences aside: " + ec.message();
      break;
    }
    // Journal files left behind belong to the damaged copy, never to the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code e2;
      if (fs::exists(path + suffix, e2)) fs::rename(path + suffix, dst + suffix, e2);
    }
    movedAside_ = dst;
    std::cerr << "zurbike: damaged preferences moved to " << dst << "; starting fresh\n";
  }
  std::cerr << "zurbike: preferences kept in memory only: " << lastError_ << "\n";
  std::string error = lastError_, moved = movedAside_;
  openMemory();
  lastError_ = error;
  movedAside_ = moved;
  return false;
}

void PrefsStore::openMemory() {
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();
  Opened o = openAndCheck(":memory:");
  db_ = o.db;
  if (!db_ || !prepare()) {
    // Only when SQLite cannot even make a memory database; every call then answers defaults.
    lastError_ = o.error.empty() ? "cannot start the preferences" : o.error;
    close();
  }
}

sqlite3_stmt* PrefsStore::lookup(std::string_view key, Kind kind) {
  if (!db_) return nullptr;
  sqlite3_stmt* s = st_->select;
  if (!bindKey(s, key) || sqlite3_step(s) != SQLITE_ROW ||
      sqlite3_column_int(s, 0) != static_cast<int>(kind)) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return nullptr;
  }
  return s;
}

int PrefsStore::getInt(std::string_view key, int def) {
  sqlite3_stmt* s = lookup(key, Kind::Int);
  if (!s) return def;
  Reset r{s};
  sqlite3_int64 v = sqlite3_column_int64(s, 1);
  return v < INT_MIN || v > INT_MAX ? def : static_cast<int>(v);
}

float PrefsStore::getFloat(std::string_view key, float def) {
  sqlite3_stmt* s = lookup(key, Kind::Float);
  if (!s) return def;
  Reset r{s};
  return static_cast<float>(sqlite3_column_double(s, 1));
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) {
  sqlite3_stmt* s = lookup(key, Kind::Text);
  if (!s) return std::string(def);
  Reset r{s};
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))
              : std::string();
}

bool PrefsStore::has(std::string_view key) {
  if (!db_) return false;
  sqlite3_stmt* s = st_->exists;
  Reset r{s};
  return bindKey(s, key) && sqlite3_step(s) == SQLITE_ROW;
}

bool PrefsStore::write(std::string_view key, Kind kind, const void* value) {
  if (!db_) return false;
  // A batch that could not begin takes no writes: half of it would land on its own.
  if (depth_ > 0 && batchFailed_) return false;
  sqlite3_stmt* s = st_->upsert;
  Reset r{s};
  int rc = bindKey(s, key) ? sqlite3_bind_int(s, 2, static_cast<int>(kind)) : SQLITE_ERROR;
  if (rc == SQLITE_OK) {
    switch (kind) {
      case Kind::Int:
        rc = sqlite3_bind_int64(s, 3, *static_cast<const int*>(value));
        break;
      case Kind::Float:
        rc = sqlite3_bind_double(s, 3, *static_cast<const float*>(value));
        break;
      case Kind::Text: {
        auto text = *static_cast<const std::string_view*>(value);
        rc = sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) {
    fail("cannot write preferences");
    return false;
  }
  return true;
}

bool PrefsStore::setInt(std::string_view key, int value) { return write(key, Kind::Int, &value); }

bool PrefsStore::setFloat(std::string_view key, float value) {
  return write(key, Kind::Float, &value);
}

bool PrefsStore::setString(std::string_view key, std::string_view value) {
  return write(key, Kind::Text, &value);
}

bool PrefsStore::remove(std::string_view key) {
  if (!db_ || (depth_ > 0 && batchFailed_)) return false;
  sqlite3_stmt* s = st_->erase;
  Reset r{s};
  if (!bindKey(s, key) || sqlite3_step(s) != SQLITE_DONE) {
    fail("cannot remove a preference");
    return false;
  }
  return true;
}

void PrefsStore::begin() {
  if (depth_++ > 0) return;
  batchFailed_ = false;
  if (!db_) return;
  Reset r{st_->begin};
  if (sqlite3_step(st_->begin) != SQLITE_DONE) fail("cannot begin a preferences batch");
}

bool PrefsStore::commit() {
  if (depth_ == 0) return false;
  if (--depth_ > 0) return !batchFailed_;
  if (!db_) return false;
  bool ok = !batchFailed_;
  if (ok) {
    Reset r{st_->commit};
    ok = sqlite3_step(st_->commit) == SQLITE_DONE;
    if (!ok) fail("cannot commit preferences");
  }
  // Whatever did not commit goes back whole; a transaction that never began has nothing to undo.
  if (!ok && !sqlite3_get_autocommit(db_)) {
    Reset r{st_->rollback};
    sqlite3_step(st_->rollback);
  }
  batchFailed_ = false;
  return ok;
}

int PrefsStore::count() {
  if (!db_) return 0;
  sqlite3_stmt* s = st_->count;
  Reset r{s};
  return sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
}

PrefsStore& Preferences() {
  static PrefsStore store;
  return store;
}

PrefsStore& openPreferences(const std::string& dataDir) {
  PrefsStore& store = Preferences();
  store.openFile((fs::path(dataDir) / "prefs.sqlite3").string());
  return store;
}

}  // namespace zb
