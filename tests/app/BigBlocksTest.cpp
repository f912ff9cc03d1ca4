// Big blocks go back to the system when freed, however big a block freed before them was.
#include "app/BigBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zb {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;  // the sanitizer's allocator stands in for glibc's
#else
constexpr bool kOwnAllocator = false;
#endif

void* volatile kept;  // so the compiler keeps every allocation

TEST(BigBlocks, ABlockOfAMegabyteIsMappedAfterABiggerOneWasFreed) {
#if defined(__GLIBC__)
  if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
  returnBigBlocksWhenFreed();
  // Freeing a block this big is what moves glibc's threshold up past the next one.
  kept = std::malloc(16 << 20);
  static_cast<char*>(kept)[0] = 1;
  std::free(kept);
  const std::size_t mappedBefore = mallinfo2().hblks;
  kept = std::malloc(1 << 20);
  EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
  std::free(kept);
#else
  GTEST_SKIP() << "not glibc";
#endif
}

}  // namespace
}  // namespace zb
