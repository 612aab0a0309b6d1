#include "platform/heap_reuse.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orlanvex {

namespace {

// Well above what one slot's frames and sprites take, well below any memory limit.
constexpr int kKeptBytes = 256 << 20;
// Buffers up to this size come from the heap, whose freed memory is kept,
// rather than from mappings of their own, which are unmapped when freed.
constexpr int kLargestHeapBuffer = 32 << 20;
// Above what one slot's buffers take, below kLargestHeapBuffer, so that it
// comes from the worker's own heap.
constexpr std::size_t kWorkerHeapBytes = 16 << 20;
constexpr std::uintptr_t kLargePageBytes = 2 << 20;

}  // namespace

void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBuffer);
#endif
}

// The C library gives each thread a heap of its own and grows it as asked;
// one block of a slot's size, taken and given back at once, makes that room
// now, and the advice on its whole large pages stays with the room for the
// buffers that come after. Freed, it is kept (KeepFreedMemoryForReuse).
void PrepareWorkerHeap() {
  void* block = std::malloc(kWorkerHeapBytes);
  if (block == nullptr) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t begin = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  const std::uintptr_t end = (start + kWorkerHeapBytes) & ~(kLargePageBytes - 1);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  std::free(block);
}

}  // namespace orlanvex
