#include "platform/PrefsFileCheck.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace zb::prefs_file {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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
}  // namespace zb::prefs_file
