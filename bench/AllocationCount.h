// Heap allocations made by this benchmark binary, counted as they happen: every operator new and
// every block the big-amount library takes. Read the count before and after what is measured.
#pragma once

#include <cstdint>

namespace zb::bench {

std::uint64_t allocationCount();
// Those of the calling thread alone: what a frame allocated while a worker ran beside it.
std::uint64_t threadAllocationCount();
std::uint64_t allocatedBytes();

}  // namespace zb::bench
