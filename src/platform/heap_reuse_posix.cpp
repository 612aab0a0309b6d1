#include "platform/heap_reuse.h"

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

}  // namespace

void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBuffer);
#endif
}

}  // namespace orlanvex
