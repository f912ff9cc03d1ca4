// One game per data dir: two copies saving one game would silently overwrite each other's
// progress. The lock is an advisory lock on a file in the data dir, held while the process
// lives; the system frees it when the process ends in any way, a kill included, so no stale
// lock is ever left behind.
#pragma once

#include <string>

namespace zb {

class DataDirLock {
 public:
  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // False when another process holds the data dir (or the lock file cannot be made; *error
  // tells which).
  bool acquire(const std::string& dataDir, std::string* error);

 private:
  int fd_ = -1;
};

}  // namespace zb
