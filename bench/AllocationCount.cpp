#include "AllocationCount.h"

#include <gmp.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_count{0};
std::atomic<std::uint64_t> g_bytes{0};
thread_local std::uint64_t t_count = 0;

void counted(std::size_t bytes) {
  ++t_count;
  g_count.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

void* gmpAllocate(std::size_t bytes) {
  counted(bytes);
  void* p = std::malloc(bytes);
  if (!p) std::abort();
  return p;
}

void* gmpReallocate(void* p, std::size_t, std::size_t bytes) {
  counted(bytes);
  void* q = std::realloc(p, bytes);
  if (!q) std::abort();
  return q;
}

void gmpFree(void* p, std::size_t) { std::free(p); }

// The big-amount library's blocks are plain malloc blocks either way, so the ones it took
// before this ran are freed as well by these.
const bool g_gmpCounted = [] {
  mp_set_memory_functions(gmpAllocate, gmpReallocate, gmpFree);
  return true;
}();

}  // namespace

namespace zb::bench {

std::uint64_t allocationCount() { return g_count.load(std::memory_order_relaxed); }
std::uint64_t threadAllocationCount() { return t_count; }
std::uint64_t allocatedBytes() { return g_bytes.load(std::memory_order_relaxed); }

}  // namespace zb::bench

// The library's own forms (arrays, nothrow) come through these; delete stays free().
void* operator new(std::size_t bytes) {
  counted(bytes);
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t bytes, std::align_val_t align) {
  counted(bytes);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (bytes + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
