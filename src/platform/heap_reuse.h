// How the process's heap treats memory it is given back. A run decodes one
// animation after another, each into buffers of the same sizes; kept for the
// next, they need not be mapped in afresh page by page, which otherwise costs
// more than the decoding itself.
#pragma once

namespace orlanvex {

// Call once at program start. Where the C library offers no such setting,
// nothing changes.
void KeepFreedMemoryForReuse();

// Hands the heap's free memory back to the system now: after a phase whose
// many small buffers (a sheet's sprites) will not be wanted again, before one
// that maps large buffers of its own. Nothing where the C library offers no
// such call.
void ReturnFreedMemory();

}  // namespace orlanvex
