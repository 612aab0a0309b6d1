#include "platform/heap_reuse.h"

namespace orlanvex {

// The Windows heap keeps freed memory for reuse by itself.
void KeepFreedMemoryForReuse() {}

void PrepareWorkerHeap() {}

}  // namespace orlanvex
