// Whether a database file is one the preferences can use, found without writing a byte of a file
// that is not ours, and a usable one made ready: the table, the journal, the sync mode.
#pragma once

#include <string>

struct sqlite3;

namespace zb::prefs_file {

enum class OpenResult { Ok, Damaged, Unavailable };

struct Opened {
  sqlite3* db = nullptr;
  OpenResult result = OpenResult::Unavailable;
  std::string error;
};

// Opens the database and checks it; a writable one gets the table and the journal it needs. A
// read-only one must already hold the table: it is there to be loaded.
Opened openAndCheck(const std::string& target, bool readOnly);

// The file's integrity and the shape of its prefs table, read without writing a byte. An SQLite
// code: SQLITE_OK (`hasTable` says whether the table is there), SQLITE_NOTADB for a table of
// another shape, or what SQLite answered.
int checkShape(sqlite3* db, bool& hasTable);

}  // namespace zb::prefs_file
