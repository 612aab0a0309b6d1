// Byte-level changes to a FLIC file from the FLIC writer, giving the shapes
// real tools write slightly off (bytes after the last frame, chunks of
// unknown types, a missing pad byte, a palette that sets only some entries,
// palette chunks without their size)
// and the damage a file takes on its way (a chunk's size or data changed,
// junk between frames). Each keeps the header's file size true unless it
// says otherwise.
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

// Every palette chunk's size field unset (flic::kUnsetChunkSize), as in
// Civilization III's unit files; the frames keep their true sizes.
FlicBytes WithPaletteSizesUnset(FlicBytes flic);

// The offset of the first sub-chunk of type in frame chunk `frame`; throws
// where there is none.
std::size_t SubChunkOffset(const FlicBytes& flic, std::size_t frame, std::uint16_t type);

// That sub-chunk says it is `by` bytes shorter: its data ends early, the
// frame keeps its size.
FlicBytes WithSubChunkShorter(FlicBytes flic, std::size_t frame, std::uint16_t type,
                              std::uint32_t by);

// The little-endian word at `at` bytes into that sub-chunk's payload set to value.
FlicBytes WithPayloadWord(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t at,
                          std::uint16_t value);

// The byte at `at` bytes into that sub-chunk's payload set to value.
FlicBytes WithPayloadByte(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t at,
                          std::uint8_t value);

// Frame chunk `frame`'s size changed by `by` bytes (the bytes stay).
FlicBytes WithFrameSizeChanged(FlicBytes flic, std::size_t frame, int by);

// `junk` inserted before frame chunk `before`, counted by the header's size.
FlicBytes WithJunkBefore(FlicBytes flic, std::size_t before, const FlicBytes& junk);

// A file-level chunk of type with payload bytes after the last frame, ending
// where the file does and counted by the header's size.
FlicBytes WithChunkAtEnd(FlicBytes flic, std::uint16_t type, std::size_t payload);

// A sub-chunk of type with payload bytes put last in frame chunk `frame`,
// ending where the frame does.
FlicBytes WithSubChunkLast(FlicBytes flic, std::size_t frame, std::uint16_t type,
                           std::size_t payload);

void WriteBytes(const std::string& path, const FlicBytes& bytes);

}  // namespace orlanvex::test
