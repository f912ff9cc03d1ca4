#include "platform/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace zb {

namespace fs = std::filesystem;

struct PrefsStore::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* count = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* beginRead = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {select, exists, upsert, erase, count, begin, beginRead, commit, rollback})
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
// forbidden, read-only or a full disk, which are no reason to move the file away.
bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_SCHEMA ||
         primary == SQLITE_MISMATCH;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// One column of the table as PRAGMA table_xinfo describes it.
struct Column {
  std::string name, type;
  int notNull, primaryKey;
  bool operator==(const Column&) const = default;
};

const std::vector<Column>& ourColumns() {
  static const std::vector<Column> columns{
      {"key", "TEXT", 1, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 0, 0}};
  return columns;
}

std::string columnText(sqlite3_stmt* s, int i) {
  const unsigned char* t = sqlite3_column_text(s, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// The file's integrity and the shape of its prefs table, read without writing a byte. An SQLite
// code: SQLITE_OK (`hasTable` says whether the table is there), SQLITE_NOTADB for a table of
// another shape, or what SQLite answered.
int checkShape(sqlite3* db, bool& hasTable) {
  hasTable = false;
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s);
  const bool sound = rc == SQLITE_ROW && columnText(s, 0) == "ok";
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
  if (!sound) return SQLITE_CORRUPT;

  // Whatever is named prefs, and any trigger that would act on its rows.
  rc = sqlite3_prepare_v2(db,
                          "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE "
                          "OR (type = 'trigger' AND tbl_name = 'prefs' COLLATE NOCASE)",
                          -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  int tables = 0, others = 0;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) (columnText(s, 0) == "table" ? tables : others)++;
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return rc;
  if (others > 0) return SQLITE_NOTADB;
  if (tables == 0) return SQLITE_OK;

  rc = sqlite3_prepare_v2(db, "PRAGMA table_xinfo(prefs)", -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  std::vector<Column> columns;
  bool hidden = false;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    columns.push_back({columnText(s, 1), columnText(s, 2), sqlite3_column_int(s, 3),
                       sqlite3_column_int(s, 5)});
    hidden = hidden || sqlite3_column_int(s, 6) != 0;
  }
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return rc;
  if (hidden || columns != ourColumns()) return SQLITE_NOTADB;
  hasTable = true;
  return SQLITE_OK;
}

bool journalHoldsFrames(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path + "-wal", ec);
  return !ec && size > 0;
}

// The file as an SQLite URI that reads it as it lies, without the shared index a journal needs.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[static_cast<unsigned char>(c) >> 4];
      uri += hex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Opens the database and checks it; a writable one gets the table and the journal it needs. A
// read-only one must already hold the table: it is there to be loaded.
Opened openAndCheck(const std::string& target, bool readOnly) {
  Opened o;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(target.c_str(), &o.db, flags, nullptr);
  if (readOnly && rc == SQLITE_OK &&
      sqlite3_exec(o.db, "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK &&
      !journalHoldsFrames(target)) {
    // A journalled file in a place where its shared index cannot be made: with no journal
    // content beside it, the main file alone holds the whole save.
    sqlite3_close_v2(o.db);
    o.db = nullptr;
    rc = sqlite3_open_v2(immutableUri(target).c_str(), &o.db, flags | SQLITE_OPEN_URI, nullptr);
  }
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
  bool hasTable = false;
  rc = checkShape(o.db, hasTable);
  if (rc == SQLITE_NOTADB) return bad(rc, "preferences table of another shape");
  if (rc != SQLITE_OK) return bad(rc, "preferences check failed");
  if (!readOnly && sqlite3_db_readonly(o.db, "main") == 1)
    return bad(SQLITE_READONLY, "preferences are read-only");
  if (readOnly) {
    if (!hasTable) return bad(SQLITE_CANTOPEN, "no saved preferences to read");
    o.result = OpenResult::Ok;
    return o;
  }
  // Another copy starting at the same moment may have made it since the check.
  if (!hasTable && (rc = sqlite3_exec(o.db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
    return bad(rc, "cannot make the preferences table");

  // The switch needs the file to itself, and the busy wait does not cover it: a second copy
  // starting at the same moment holds it only briefly.
  for (int tries = 0; (rc = sqlite3_exec(o.db, "PRAGMA journal_mode=WAL", nullptr, nullptr,
                                         nullptr)) == SQLITE_BUSY && tries < 200;
       ++tries)
    sqlite3_sleep(10);
  if (rc != SQLITE_OK) return bad(rc, "cannot set the journal");
  // Every commit reaches the disk, so even power loss keeps the last save.
  rc = sqlite3_exec(o.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return bad(rc, "cannot set the sync mode");
  o.result = OpenResult::Ok;
  return o;
}

}  // namespace

PrefsStore::PrefsStore() { openMemory(); }

PrefsStore::~PrefsStore() {
  writer_.stop();
  std::lock_guard lock(mutex_);
  close();
}

std::string PrefsStore::lastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

// Called with the writer stopped: nothing of the old file is written after it closes.
void PrefsStore::close() {
  if (db_ && depth_ > 0 && st_ && st_->rollback) sqlite3_step(st_->rollback);
  st_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  depth_ = 0;
  batchFailed_ = false;
  saveInBatch_ = false;
  lastSaveLanded_ = true;
  failedSaves_ = 0;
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
         prep("BEGIN", &st_->beginRead) &&
         prep("COMMIT", &st_->commit) && prep("ROLLBACK", &st_->rollback);
}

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
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();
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
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();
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
  close();
  path_.clear();
  movedAside_.clear();
  lastError_.clear();
  cannotSave_ = false;
  Opened o = openAndCheck(":memory:", false);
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
  writer_.wait();
  std::lock_guard lock(mutex_);
  sqlite3_stmt* s = lookup(key, Kind::Int);
  if (!s) return def;
  Reset r{s};
  sqlite3_int64 v = sqlite3_column_int64(s, 1);
  return v < INT_MIN || v > INT_MAX ? def : static_cast<int>(v);
}

float PrefsStore::getFloat(std::string_view key, float def) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  sqlite3_stmt* s = lookup(key, Kind::Float);
  if (!s) return def;
  Reset r{s};
  return static_cast<float>(sqlite3_column_double(s, 1));
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  sqlite3_stmt* s = lookup(key, Kind::Text);
  if (!s) return std::string(def);
  Reset r{s};
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))
              : std::string();
}

bool PrefsStore::has(std::string_view key) {
  writer_.wait();
  std::lock_guard lock(mutex_);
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

bool PrefsStore::setInt(std::string_view key, int value) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  return write(key, Kind::Int, &value);
}

bool PrefsStore::setFloat(std::string_view key, float value) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  return write(key, Kind::Float, &value);
}

bool PrefsStore::setString(std::string_view key, std::string_view value) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  return write(key, Kind::Text, &value);
}

bool PrefsStore::writeRow(const Row& row) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) return write(row.key, Kind::Int, &v);
        if constexpr (std::is_same_v<T, float>) return write(row.key, Kind::Float, &v);
        if constexpr (std::is_same_v<T, std::string>) {
          const std::string_view text = v;
          return write(row.key, Kind::Text, &text);
        }
      },
      row.value);
}

bool PrefsStore::write(const Rows& rows) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  beginBatch(false);
  for (const Row& row : rows)
    if (!writeRow(row)) break;
  return commitBatch();
}

PrefsStore::Row& PrefsStore::RowWriter::next(std::string_view key) {
  if (used_ == rows_.size()) rows_.emplace_back();
  Row& row = rows_[used_++];
  row.key.assign(key);
  return row;
}

void PrefsStore::RowWriter::add(std::string_view key, int value) { next(key).value = value; }

void PrefsStore::RowWriter::add(std::string_view key, float value) { next(key).value = value; }

void PrefsStore::RowWriter::add(std::string_view key, std::string_view text) {
  Row& row = next(key);
  if (auto* held = std::get_if<std::string>(&row.value))
    held->assign(text);
  else
    row.value = std::string(text);
}

PrefsStore::Rows PrefsStore::spareRows() {
  std::lock_guard lock(spareMutex_);
  return std::exchange(spare_, {});
}

void PrefsStore::save(Rows rows) {
  // Asking never waits for a write in progress: only a batch of the frame's own holds the lock.
  if (frameBatches_ == 0) {
    writer_.post([this, rows = std::move(rows)]() mutable { writeSave(rows); });
    return;
  }
  std::lock_guard lock(mutex_);
  for (const Row& row : rows)
    if (!writeRow(row)) break;
  saveInBatch_ = true;
}

void PrefsStore::writeSave(Rows& rows) {
  {
    std::lock_guard lock(mutex_);
    beginBatch(false);
    for (const Row& row : rows)
      if (!writeRow(row)) break;
    saveInBatch_ = true;
    commitBatch();
  }
  std::lock_guard lock(spareMutex_);
  spare_ = std::move(rows);
}

void PrefsStore::saveLanded(bool ok) {
  lastSaveLanded_ = ok;
  if (!ok) {
    ++failedSaves_;
    std::cerr << "zurbike: the game could not be saved: " << lastError_ << "\n";
    return;
  }
  if (afterSave_) afterSave_(path_);
}

bool PrefsStore::waitForSaves() {
  writer_.wait();
  std::lock_guard lock(mutex_);
  return lastSaveLanded_;
}

int PrefsStore::failedSaves() const {
  std::lock_guard lock(mutex_);
  return failedSaves_;
}

void PrefsStore::setAfterSave(AfterSave hook) {
  std::lock_guard lock(mutex_);
  afterSave_ = std::move(hook);
}

bool PrefsStore::remove(std::string_view key) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  if (!db_ || (depth_ > 0 && batchFailed_)) return false;
  sqlite3_stmt* s = st_->erase;
  Reset r{s};
  if (!bindKey(s, key) || sqlite3_step(s) != SQLITE_DONE) {
    fail("cannot remove a preference");
    return false;
  }
  return true;
}

// The lock taken here is held until the batch's commit(); no save is posted meanwhile, so the
// writer stays idle.
void PrefsStore::begin() {
  writer_.wait();
  mutex_.lock();
  ++frameBatches_;
  beginBatch(false);
}

void PrefsStore::beginRead() {
  writer_.wait();
  mutex_.lock();
  ++frameBatches_;
  beginBatch(true);
}

void PrefsStore::beginBatch(bool read) {
  if (depth_++ > 0) return;
  batchFailed_ = false;
  if (!db_) return;
  sqlite3_stmt* s = read ? st_->beginRead : st_->begin;
  Reset r{s};
  if (sqlite3_step(s) != SQLITE_DONE) fail("cannot begin a preferences batch");
}

bool PrefsStore::commit() {
  std::lock_guard lock(mutex_);
  if (depth_ == 0) return false;
  const bool ok = commitBatch();
  --frameBatches_;
  mutex_.unlock();  // begin()'s
  return ok;
}

bool PrefsStore::commitBatch() {
  if (--depth_ > 0) return !batchFailed_;
  const bool saved = std::exchange(saveInBatch_, false);
  if (!db_) {
    if (saved) saveLanded(false);
    return false;
  }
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
  if (saved) saveLanded(ok);
  return ok;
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
  int rc = checkShape(db_, hasTable);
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

int PrefsStore::count() {
  writer_.wait();
  std::lock_guard lock(mutex_);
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
