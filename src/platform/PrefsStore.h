// The platform's persistent preferences: an int, a float or a text per key, kept in an SQLite
// database (prefs.sqlite3 in the data dir, WAL journal). Writes between begin() and commit()
// land together or not at all, so a crash leaves the previous batch or the new one.
//
// A database that cannot be read (not SQLite, damaged, a table of another shape) is moved aside
// to prefs.sqlite3.damaged-<n>, kept, and a fresh one is started. One that can be read but not
// written (a read-only file, folder or file system, a full disk) is opened read-only: loads work,
// writes fail. When no file can be used at all the store keeps its entries in memory, so the game
// still runs.
//
// A whole save of the game goes through save(): the frame hands over a snapshot and a writer
// thread (SaveWriter) turns it into rows and writes them as one batch. Every other call belongs
// to the frame's thread and first waits for the saves asked for before it, so the frame sees the
// store as if each save had been written at once: only its time is spared. The frame therefore
// waits only when it touches the store while a save is on its way, which the game does at a
// quit, a load or a coupon. A batch the frame opens leaves the writer idle until its commit.
//
// After a save has landed: the after-save hook. It runs right after the commit of each save that
// landed, on the thread that committed it (the writer's, or the frame's for a save inside the
// frame's own batch), while the store's lock is held, so no other write of the file begins
// before it returns. It may read or copy the file; it must not call this store nor touch the
// game's state.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SaveWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zb {

class PrefsStore {
 public:
  enum class Kind { Int = 1, Float = 2, Text = 3 };
  // One entry to write: an int, a float or a text under its key.
  struct Row {
    std::string key;
    std::variant<int, float, std::string> value;
  };
  using Rows = std::vector<Row>;
  // Writes rows over those already in a buffer, so a buffer that served one save serves the
  // next without allocating again: its strings keep their storage. Rows past the last one
  // written go when it ends.
  class RowWriter {
   public:
    explicit RowWriter(Rows& rows) : rows_(rows) {}
    ~RowWriter() { rows_.resize(used_); }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    void add(std::string_view key, int value);
    void add(std::string_view key, float value);
    void add(std::string_view key, std::string_view text);

   private:
    Row& next(std::string_view key);
    Rows& rows_;
    std::size_t used_ = 0;
  };
  // What a whole save writes, taken by the frame at one moment. Its rows are made only when it
  // is written, so the frame pays for the taking alone. rows() runs with the store's lock held:
  // on the writer's thread, or on the frame's for a save inside the frame's own batch.
  class Snapshot {
   public:
    virtual ~Snapshot() = default;
    virtual void rows(RowWriter& into) = 0;
  };
  using AfterSave = std::function<void(const std::string& path)>;

  PrefsStore();  // in memory
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Opens (or creates) the database file, replacing whatever this store held open before.
  // False when the file could not be used and the store fell back to memory; see lastError().
  bool openFile(const std::string& path);
  // Since the last openFile, nothing written reaches a file: it is open read-only, or the entries
  // live in memory only.
  bool cannotSave() const { return cannotSave_; }
  // Opens a database only to read it, never writing, creating or moving a file: one that cannot
  // be read, or holds no preferences table, gives false (see lastError()) and an empty store in
  // memory.
  bool openForReading(const std::string& path);
  // Drops the current database and starts an empty one in memory.
  void openMemory();
  // The file in use; empty while in memory.
  const std::string& path() const { return path_; }
  // Where a damaged database was moved this session; empty if none.
  const std::string& movedAsideTo() const { return movedAside_; }
  std::string lastError() const;

  // Getters return the default when the key is absent or holds another kind of value.
  int getInt(std::string_view key, int def = 0);
  float getFloat(std::string_view key, float def = 0);
  std::string getString(std::string_view key, std::string_view def = {});
  bool has(std::string_view key);
  // Setters replace any entry of the key, whatever its kind. False when the write failed.
  bool setInt(std::string_view key, int value);
  bool setFloat(std::string_view key, float value);
  bool setString(std::string_view key, std::string_view value);
  bool remove(std::string_view key);
  // The rows as one batch, now (joining an open batch). False when a write failed.
  bool write(const Rows& rows);

  // A whole save, written behind the frame in one batch; saves land in the order asked, and a
  // newer one replaces any not yet begun. Inside an open batch it joins that batch instead, so
  // it lands with whatever the caller writes beside it.
  void save(std::shared_ptr<Snapshot> snapshot);
  // Blocks until every save asked for so far has landed or failed; false when the newest one
  // that was written failed.
  bool waitForSaves();
  // A save is waiting to be written or being written.
  bool saving() { return writer_.busy(); }
  // A snapshot whose save is over (written, or replaced before it began), handed back for the
  // next save to take over its storage; null when none has come back.
  std::shared_ptr<Snapshot> spareSnapshot();
  // Saves that did not land since the file was opened.
  int failedSaves() const;
  // Saves asked for since the file was opened, landed or not (the frame's thread's count).
  long savesAsked() const { return savesAsked_; }
  // Replaces the hook run after each save that landed; an empty one runs nothing. `path` is the
  // file, empty while the store is in memory.
  void setAfterSave(AfterSave hook);

  // A batch: nested begin/commit pairs join the outermost one. The outermost commit writes
  // everything at once; if any write of the batch failed it rolls back instead and returns
  // false, leaving the previous contents whole.
  void begin();
  bool commit();
  // A batch that reads one consistent snapshot and takes no write lock, so a program reading or
  // writing the file meanwhile is neither stalled nor stalls it. Ended by commit().
  void beginRead();

  // Checks the open database file and copies it whole into a new file at `path` (SQLite's online
  // backup), a single file with no journal beside it. False, with lastError(), when the store is
  // in memory, fails its check or the copy cannot be made; a file begun at `path` is removed.
  bool backupTo(const std::string& path);

  // The first free name PATH.LABEL-<n>, n from 1; empty when none can be probed.
  static std::string freeAsideName(const std::string& path, const std::string& label);
  // Moves a database file that no one has open to another name, its journal files with it.
  // False and *error when a rename failed.
  static bool moveFiles(const std::string& from, const std::string& to, std::string* error);

  // Tests cut a move aside short here: `step` files of the damaged copy have just been moved.
  static void (*afterMoveStep)(int step);

  // Number of keys held (for checks of the stored format).
  int count();
  // Every entry held, in key order (a value out of its kind's range is left out).
  Rows rows();

 private:
  struct Statements;
  bool prepare();
  void close();
  // Closes and drops what the last open left: its path, a file moved aside, its error. Lock held.
  void forget();
  bool adopt(sqlite3* db, const std::string& path);
  void beginBatch(bool read);
  bool commitBatch();
  bool write(std::string_view key, Kind kind, const void* value);
  bool writeRow(const Row& row);
  // The writer thread's part of save().
  void writeSave();
  // The snapshot's rows into the batch open; with the lock held.
  void writeSnapshot(Snapshot& snapshot);
  void keepSpare(std::shared_ptr<Snapshot> snapshot);
  // After the commit of a save: its outcome, the message of a failure, the hook.
  void saveLanded(bool ok);
  // The entry's statement with its row ready, or nullptr when absent or of another kind.
  sqlite3_stmt* lookup(std::string_view key, Kind kind);
  void fail(const std::string& what);

  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  std::string path_;
  std::string movedAside_;
  std::string lastError_;
  int depth_ = 0;
  bool batchFailed_ = false;
  bool cannotSave_ = false;

  // Held by a call for its length, and by an open batch from begin() to its commit().
  mutable std::recursive_mutex mutex_;
  bool saveInBatch_ = false;  // a save joined the open batch
  int frameBatches_ = 0;      // batches open through begin(): the frame's thread alone counts them
  long savesAsked_ = 0;       // the frame's thread's too
  bool lastSaveLanded_ = true;
  int failedSaves_ = 0;
  AfterSave afterSave_;
  Rows saveRows_;  // the rows of the save being written, kept for the next; with the lock held
  // Not the store's lock: handing a snapshot over or taking the spare never waits for a write.
  std::mutex spareMutex_;
  std::shared_ptr<Snapshot> waiting_;  // the newest save not yet begun
  std::shared_ptr<Snapshot> spare_;
  SaveWriter writer_;  // after everything its jobs use
};

// The game's preferences. Starts in memory; openPreferences points it at the data dir.
PrefsStore& Preferences();
// Opens DIR/prefs.sqlite3 (creating DIR) as the game's preferences.
PrefsStore& openPreferences(const std::string& dataDir);

}  // namespace zb
