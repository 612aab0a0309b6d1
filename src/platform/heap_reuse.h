// How the process's heap treats memory it is given back. A run decodes one
// animation after another, each into buffers of the same sizes; kept for the
// next, they need not be mapped in afresh page by page, which otherwise costs
// more than the decoding itself.
#pragma once

namespace orlanvex {

// Call once at program start. Where the C library offers no such setting,
// nothing changes.
void KeepFreedMemoryForReuse();

// Call once at the start of each worker thread, before its first animation.
// A thread's first animation maps its buffers in afresh; where the system
// can, they are mapped in large pages rather than page by page. Elsewhere
// nothing changes.
void PrepareWorkerHeap();

}  // namespace orlanvex
