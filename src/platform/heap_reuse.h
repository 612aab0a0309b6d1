// How the process's heap treats memory it is given back. A run decodes one
// animation after another, each into buffers of the same sizes; kept for the
// next, they need not be mapped in afresh page by page, which otherwise costs
// more than the decoding itself.
#pragma once

namespace orlanvex {

// Call once at program start. Where the C library offers no such setting,
// nothing changes.
void KeepFreedMemoryForReuse();

}  // namespace orlanvex
