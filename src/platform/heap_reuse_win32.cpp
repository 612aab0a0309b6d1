#include "platform/heap_reuse.h"

namespace orlanvex {

// The Windows heap keeps freed memory for reuse by itself.
void KeepFreedMemoryForReuse() {}

// The Windows heap decides for itself what it gives back.
void ReturnFreedMemory() {}

}  // namespace orlanvex
