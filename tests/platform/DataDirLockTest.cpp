// One game per data dir: the second holder is refused until the first lets go.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/DataDirLock.h"
#include "support/TempDir.h"

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  zb::testing::TempDir dir;
  std::optional<zb::DataDirLock> first(std::in_place);
  std::string error;
  ASSERT_TRUE(first->acquire(dir.path(), &error)) << error;
  zb::DataDirLock second;
  EXPECT_FALSE(second.acquire(dir.path(), &error));
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  zb::testing::TempDir other;
  EXPECT_TRUE(zb::DataDirLock().acquire(other.path(), &error)) << "another dir is free";
  first.reset();
  EXPECT_TRUE(second.acquire(dir.path(), &error)) << error;
}

TEST(DataDirLock, ADirThatCannotHoldTheLockSaysSo) {
  std::string error;
  EXPECT_FALSE(zb::DataDirLock().acquire("/nonexistent/zurbike", &error));
  EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

// A read-only data dir still holds a save to load: the game is never refused it, and a second
// copy is still kept out where the existing lock file can be locked.
TEST(DataDirLock, AReadOnlyDataDirIsNeverRefused) {
  zb::testing::TempDir base;
  const std::string dir = base.file("data");
  std::filesystem::create_directories(dir);
  if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) {
    std::cout << "not run here: no file system can be mounted\n";
    return;
  }
  zb::testing::writeFile(dir + "/zurbike.lock", "");
  std::string error;
  if (mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
    std::optional<zb::DataDirLock> first(std::in_place);
    EXPECT_TRUE(first->acquire(dir, &error)) << error;
    EXPECT_FALSE(zb::DataDirLock().acquire(dir, &error)) << "the existing lock file still locks";
  }
  umount2(dir.c_str(), MNT_DETACH);
}
