// One game per data dir: the second holder is refused until the first lets go.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/DataDirLock.h"
#include "platform/TempDir.h"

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
