// An import killed at each of its writes to the disk in turn: the next start finds the game that
// was there or the save code's, whole (its plain entries with it), never a mix of the two.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/PrefsStore.h"
#include "support/TempDir.h"
#include "state/GameVar.h"
#include "state/SaveCode.h"
#include "state/SaveCodeImport.h"
#include "state/TaggedPrefs.h"

namespace {

namespace fs = std::filesystem;

// SQLite's own file system with one change: the process ends, as a kill ends it, just before
// the chosen write reaches a file.
class KillAtWrite {
 public:
  // Writes are counted from 1. It has to run before the database is opened, because SQLite picks
  // its file system at that moment, and it changes the whole process, so the test calls it only in
  // the child.
  static void install(long write) {
    writesLeft_ = write;
    // Looked up before the registration below, which makes vfs_ the default; afterwards this would
    // find vfs_ itself.
    real_ = sqlite3_vfs_find(nullptr);
    // Copying keeps the remaining functions, such as deleting a file, as they are; only opening is
    // replaced.
    vfs_ = *real_;
    vfs_.zName = "kill-at-write";
    // SQLite allocates this many bytes per open file, which leaves room for the real file's state
    // right behind our own header.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = open;
    sqlite3_vfs_register(&vfs_, 1);
  }

 private:
  struct File {
    // Has to stay the first member, as SQLite's pointer to it is cast back to File.
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out) {
    sqlite3_file* inner = in(f);
    // The real file system is passed on, not the argument, so it works with its own object and
    // fills the inner file.
    const int rc = real_->xOpen(real_, name, inner, flags, out);
    // SQLite closes a file whose methods are set even when opening failed, so they are set only if
    // the inner file has some.
    f->pMethods = inner->pMethods ? &methods() : nullptr;
    return rc;
  }
  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods m = [] {
      sqlite3_io_methods io{};
      // Version 3 declares that the shared-memory and fetch methods exist, so each of them has to
      // be forwarded below.
      io.iVersion = 3;
      io.xClose = [](sqlite3_file* f) { return in(f)->pMethods->xClose(in(f)); };
      io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        return in(f)->pMethods->xRead(in(f), b, n, at);
      };
      io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        // One counter spans all files opened through this file system, the journal as well as the
        // database. With install(1) the first write already ends the process. _exit skips
        // destructors and exit handlers, so SQLite gets no chance to roll back or tidy up, and 99
        // sets a kill apart from the import's own 0 and 1.
        if (--writesLeft_ == 0) _exit(99);
        return in(f)->pMethods->xWrite(in(f), b, n, at);
      };
      io.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return in(f)->pMethods->xTruncate(in(f), n); };
      io.xSync = [](sqlite3_file* f, int flags) { return in(f)->pMethods->xSync(in(f), flags); };
      io.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return in(f)->pMethods->xFileSize(in(f), n); };
      io.xLock = [](sqlite3_file* f, int l) { return in(f)->pMethods->xLock(in(f), l); };
      io.xUnlock = [](sqlite3_file* f, int l) { return in(f)->pMethods->xUnlock(in(f), l); };
      io.xCheckReservedLock = [](sqlite3_file* f, int* r) {
        return in(f)->pMethods->xCheckReservedLock(in(f), r);
      };
      io.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return in(f)->pMethods->xFileControl(in(f), op, arg);
      };
      io.xSectorSize = [](sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); };
      io.xDeviceCharacteristics = [](sqlite3_file* f) {
        return in(f)->pMethods->xDeviceCharacteristics(in(f));
      };
      io.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
        return in(f)->pMethods->xShmMap(in(f), page, size, extend, p);
      };
      io.xShmLock = [](sqlite3_file* f, int at, int n, int flags) {
        return in(f)->pMethods->xShmLock(in(f), at, n, flags);
      };
      io.xShmBarrier = [](sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); };
      io.xShmUnmap = [](sqlite3_file* f, int drop) { return in(f)->pMethods->xShmUnmap(in(f), drop); };
      io.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
        return in(f)->pMethods->xFetch(in(f), at, n, p);
      };
      io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
        return in(f)->pMethods->xUnfetch(in(f), at, p);
      };
      return io;
    }();
    return m;
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline long writesLeft_ = 0;
};

// The record's entries, then the plain ones.
std::vector<zb::SaveCodeEntry> savedGameIn(const std::string& dir) {
  // Opening the store after a kill also lets SQLite recover from a leftover journal, as the next
  // start of the game would.
  zb::openPreferences(dir);
  zb::Tagged().installKeys();
  // Cleared so that the entries reflect what Load finds, not what the record held before.
  GameVar = GameVarRecord{};
  GameVar.Load();
  auto entries = zb::SaveCode::entriesOf(GameVar);
  for (zb::SaveCodeEntry& e : zb::SaveCode::plainEntriesOf(zb::Preferences()))
    entries.push_back(std::move(e));
  // Lets go of the files, so that the caller can copy or remove the directory.
  zb::Preferences().openMemory();
  GameVar = GameVarRecord{};
  return entries;
}

TEST(ImportKill, AKillAtAnyWriteLeavesTheOldGameOrTheNewOneWhole) {
  zb::testing::TempDir base(zb::testing::TempDir::memoryBacked());
  const std::string pristine = base.file("pristine");
  GameVarRecord old;
  old.COIN = 12345;
  old.GEM = 6;
  old.bupum_level[3] = 2;
  GameVarRecord incoming;
  // 300 digits, far beyond a machine integer, so the amount has to be stored whole as well.
  incoming.COIN = BigAmount::parseOr(std::string(300, '9'), 0);
  incoming.GEM = 700;
  incoming.bupum_level[39] = 9;
  incoming.lan = "eng";
  const zb::PlainEntries oldPlain{{"OLDCOUPON", "int", "1"}, {"end_time", "text", "12/23/2026 9:00:00 PM"}};
  // OLDCOUPON is absent here, and the comparison is exact, so an import that merely added its
  // entries would fail.
  const zb::PlainEntries newPlain{{"NEWCOUPON", "int", "1"}, {"end_time", "text", "12/24/2026 7:00:00 AM"}};
  std::string message;
  zb::openPreferences(pristine);
  zb::Tagged().installKeys();
  ASSERT_TRUE(zb::importSavedGame(old, oldPlain, 0, &message)) << message;
  // Closes the store before its directory is copied, so that each round starts from complete
  // files.
  zb::Preferences().openMemory();
  auto withPlain = [](std::vector<zb::SaveCodeEntry> entries, const zb::PlainEntries& plain) {
    entries.insert(entries.end(), plain.begin(), plain.end());
    return entries;
  };
  const auto oldGame = savedGameIn(pristine);
  const auto newGame = withPlain(zb::SaveCode::entriesOf(incoming), newPlain);
  // Checks the yardstick first: if the old game did not read back exactly, the comparisons in the
  // loop would mean nothing.
  ASSERT_EQ(oldGame, withPlain(zb::SaveCode::entriesOf(old), oldPlain));

  int killed = 0;
  // No end is given because the number of writes is unknown. If the import made 40, rounds 1 to 40
  // would be killed and round 41 would run to its end and leave the loop.
  for (long write = 1;; ++write) {
    ASSERT_LT(write, 5000) << "the import never ended";
    const std::string dir = base.file("round" + std::to_string(write));
    fs::copy(pristine, dir, fs::copy_options::recursive);
    // The child works on its own copy and must leave through _exit. Returning would run the rest
    // of the test a second time and remove the parent's temporary directory.
    const pid_t child = fork();
    if (child == 0) {
      KillAtWrite::install(write);
      zb::openPreferences(dir);
      zb::Tagged().installKeys();
      std::string why;
      _exit(zb::importSavedGame(incoming, newPlain, 86400, &why) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal is a crash, not one of the planned kills, and fails the test.
    ASSERT_TRUE(WIFEXITED(status));
    const auto found = savedGameIn(dir);
    if (WEXITSTATUS(status) == 99) {
      ++killed;
      // Either game is accepted, because a kill can fall before or after the point where the
      // change takes effect.
      EXPECT_TRUE(found == oldGame || found == newGame) << "a mix after a kill at write " << write;
      fs::remove_all(dir);
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(found == newGame) << "the import that ran to its end";
    break;
  }
  // Guards against an empty success: if the database did not go through the replaced file system,
  // the first round would finish and nothing would have been tested.
  EXPECT_GT(killed, 10) << "the import was killed at each of its writes";
}

}  // namespace
