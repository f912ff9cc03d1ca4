// Heap allocations made by this benchmark binary, counted as they happen: every operator new and
// every block the big-amount library takes. Read the count before and after what is measured.
#pragma once

#include <cstdint>

namespace zb::bench {

std::uint64_t allocationCount();
std::uint64_t allocatedBytes();

}  // namespace zb::bench
