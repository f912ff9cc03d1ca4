#include "app/BigBlocks.h"

#include <cstdlib>  // defines __GLIBC__ where glibc it is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zb {

void returnBigBlocksWhenFreed() {
#if defined(__GLIBC__)
  // glibc's own starting value, kept from moving up. No frame of play allocates blocks this big,
  // so mapping each one costs nothing while riding.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace zb
