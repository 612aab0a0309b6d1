// Byte-level changes to a FLIC file from the FLIC writer, giving the shapes
// real tools write slightly off: bytes after the last frame, chunks of
// unknown types, a missing pad byte, a palette that sets only some entries.
// Each keeps the header's file size true unless it says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orlanvex::test {

using FlicBytes = std::vector<std::uint8_t>;

// The offset of each frame chunk, the ring frame's included.
std::vector<std::size_t> FrameOffsets(const FlicBytes& flic);

// Appends tail after the last frame; the header's size is left as it was,
// so it still ends the frames.
FlicBytes WithTail(FlicBytes flic, const FlicBytes& tail);

// The header's size field set to size, whatever the file holds.
FlicBytes WithDeclaredSize(FlicBytes flic, std::uint32_t size);

// A file-level chunk of type with payload bytes inserted before frame
// chunk `before` (FrameOffsets' numbering).
FlicBytes WithChunkBefore(FlicBytes flic, std::size_t before, std::uint16_t type,
                          std::size_t payload);

// A sub-chunk of type with payload bytes put first in frame chunk `frame`.
FlicBytes WithSubChunk(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t payload);

// The first sub-chunk of frame chunk `frame` says it is `by` bytes longer
// than the frame holds: our reader refuses the size, ffmpeg cuts it to the
// frame and reads on.
FlicBytes WithSubChunkSizeOver(FlicBytes flic, std::size_t frame, std::uint32_t by);

// The last frame chunk's size one larger than the bytes it has: a pad byte
// its writer counted but never wrote.
FlicBytes WithoutLastPadByte(FlicBytes flic);

// The first frame's first palette packet sets only its first `entries`
// entries; the rest stay unset (black by the format's custom).
FlicBytes WithFirstPaletteEntries(FlicBytes flic, int entries);

void WriteBytes(const std::string& path, const FlicBytes& bytes);

}  // namespace orlanvex::test
