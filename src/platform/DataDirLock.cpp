#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace zb {

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

bool DataDirLock::acquire(const std::string& dataDir, std::string* error) {
  const std::string path = dataDir + "/zurbike.lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    // A data dir that cannot be written still holds a save to load: lock what is there to read,
    // or go without.
    for (const char* name : {"/zurbike.lock", "/prefs.sqlite3"})
      if ((fd = open((dataDir + name).c_str(), O_RDONLY | O_CLOEXEC)) >= 0) break;
    if (fd < 0) {
      std::cerr << "zurbike: the data dir " << dataDir << " is read-only; running without its lock\n";
      return true;
    }
  }
  if (fd < 0) {
    if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (error) *error = "zurbike is already running on the data dir " + dataDir;
    close(fd);
    return false;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace zb
