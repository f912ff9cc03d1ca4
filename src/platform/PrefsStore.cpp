// The store's reads, writes and batches on the database it holds open.
#include "platform/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <type_traits>
#include <utility>

namespace zb {

namespace fs = std::filesystem;

// The statements compiled for the open database and reused by each call. They belong to that
// connection, so close() drops them before it closes it.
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
    // Finalizing a null statement does nothing, so a set that prepare() left half filled is
    // released the same way.
    for (sqlite3_stmt* s : {select, exists, upsert, erase, count, begin, beginRead, commit, rollback})
      sqlite3_finalize(s);
  }
};

namespace {

// Leaves a statement ready for its next use however the caller leaves the scope.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

// The key is copied by SQLite, so the caller's view need not outlive the call. An empty view with
// a null pointer would bind NULL, not an empty text.
bool bindKey(sqlite3_stmt* s, std::string_view key) {
  return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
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
  // An open batch is undone, not committed: its writes are lost when the store closes under it.
  if (db_ && depth_ > 0 && st_ && st_->rollback) sqlite3_step(st_->rollback);
  st_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  depth_ = 0;
  batchFailed_ = false;
  saveInBatch_ = false;
  lastSaveLanded_ = true;
  failedSaves_ = 0;
  savesAsked_ = 0;
}

// Call this straight after the failing step, since the next call on the connection replaces
// SQLite's message. Inside a batch it also marks the whole batch as failed, so commitBatch() rolls
// it back.
void PrefsStore::fail(const std::string& what) {
  lastError_ = what + (db_ ? std::string(": ") + sqlite3_errmsg(db_) : std::string());
  if (depth_ > 0) batchFailed_ = true;
}

// The prefs table must exist by now, as the statements are compiled against it. The first failure
// stops the chain and leaves the later pointers null.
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

// On success the statement stands on its row, and the caller must read it and then reset it, which
// the getters do with Reset. On null it is already reset.
sqlite3_stmt* PrefsStore::lookup(std::string_view key, Kind kind) {
  if (!db_) return nullptr;
  sqlite3_stmt* s = st_->select;
  // A value stored under another kind counts as absent, so getInt() on a text gives the default.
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
  // A number too large for int gives the default instead of being cut to its low bits.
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
  // The length comes from SQLite, so a text with a zero byte inside comes back whole. It is asked
  // after the text, when it counts the bytes of that UTF-8 form.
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

// `value` must point to an int, a float or a std::string_view, as `kind` says; another type behind
// the pointer would be misread. The caller holds the lock.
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
  // An upsert returns no rows, so success is SQLITE_DONE. The message is taken before Reset runs
  // at the end of the scope.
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
          // write() expects a string_view behind its pointer, not a std::string.
          const std::string_view text = v;
          return write(row.key, Kind::Text, &text);
        }
      },
      row.value);
}

// All rows land or none do. Inside an outer batch, a row that fails spoils that whole batch, and
// true only means that nothing has failed so far.
bool PrefsStore::write(const Rows& rows) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  beginBatch(false);
  for (const Row& row : rows)
    if (!writeRow(row)) break;
  return commitBatch();
}

bool PrefsStore::remove(std::string_view key) {
  writer_.wait();
  std::lock_guard lock(mutex_);
  if (!db_ || (depth_ > 0 && batchFailed_)) return false;
  sqlite3_stmt* s = st_->erase;
  Reset r{s};
  // Removing a key that is not there also ends in SQLITE_DONE and returns true.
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

// Plain BEGIN takes no write lock at the start, unlike begin()'s BEGIN IMMEDIATE, which claims it
// before the first write.
void PrefsStore::beginRead() {
  writer_.wait();
  mutex_.lock();
  ++frameBatches_;
  beginBatch(true);
}

void PrefsStore::beginBatch(bool read) {
  // SQLite does not nest BEGIN, so an inner batch joins the transaction of the outermost one.
  if (depth_++ > 0) return;
  batchFailed_ = false;
  if (!db_) return;
  sqlite3_stmt* s = read ? st_->beginRead : st_->begin;
  Reset r{s};
  // The depth is already 1 here, so fail() marks the batch: its writes are refused and its commit
  // returns false.
  if (sqlite3_step(s) != SQLITE_DONE) fail("cannot begin a preferences batch");
}

// Must run on the thread that called begin() or beginRead(). That thread already holds the mutex,
// so the guard here is a second lock, and both are released: begin()'s by hand, this one on
// return. With no batch open there is no outer lock to give back.
bool PrefsStore::commit() {
  std::lock_guard lock(mutex_);
  if (depth_ == 0) return false;
  const bool ok = commitBatch();
  --frameBatches_;
  mutex_.unlock();  // begin()'s
  return ok;
}

bool PrefsStore::commitBatch() {
  // Only the outermost commit reaches the database: at depth 2 this drops to 1 and merely reports
  // whether anything has failed yet.
  if (--depth_ > 0) return !batchFailed_;
  // A save asked for during the batch gets its answer only once the outcome is known; clearing the
  // flag keeps it out of the next batch.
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

int PrefsStore::count() {
  writer_.wait();
  std::lock_guard lock(mutex_);
  if (!db_) return 0;
  sqlite3_stmt* s = st_->count;
  Reset r{s};
  return sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
}

PrefsStore::Rows PrefsStore::rows() {
  writer_.wait();
  std::lock_guard lock(mutex_);
  Rows out;
  sqlite3_stmt* s = nullptr;
  // Only a save code reads the whole store, so the statement is not kept.
  if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &s,
                                 nullptr) != SQLITE_OK)
    return out;
  while (sqlite3_step(s) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    Row row{std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(s, 0))), 0};
    switch (static_cast<Kind>(sqlite3_column_int(s, 1))) {
      case Kind::Int: {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // Leaves out a number that getInt() would not return either; `continue` goes on to the
        // next row.
        if (v < INT_MIN || v > INT_MAX) continue;
        row.value = static_cast<int>(v);
        break;
      }
      case Kind::Float: row.value = static_cast<float>(sqlite3_column_double(s, 2)); break;
      case Kind::Text: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        row.value = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2)))
                         : std::string();
        break;
      }
      // A row of an unknown kind is skipped and does not end the read.
      default: continue;
    }
    out.push_back(std::move(row));
  }
  sqlite3_finalize(s);
  return out;
}

PrefsStore& Preferences() {
  // Built on the first call and shared by all later ones.
  static PrefsStore store;
  return store;
}

PrefsStore& openPreferences(const std::string& dataDir) {
  PrefsStore& store = Preferences();
  // The file is opened in the shared store itself, so references taken earlier from Preferences()
  // still refer to the store in use.
  store.openFile((fs::path(dataDir) / "prefs.sqlite3").string());
  return store;
}

}  // namespace zb
