#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zb {

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

bool DataDirLock::acquire(const std::string& dataDir, std::string* error) {
  const std::string path = dataDir + "/zurbike.lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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
