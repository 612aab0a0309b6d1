/*
 * Edits an encoded FLIC in memory, finding its place by stepping from chunk to chunk on their
 * stored sizes, then patching fields or inserting bytes there. Every edit takes the file by value
 * and returns the changed copy, so edits can be chained. Since stored sizes steer the search, an
 * edit that makes one untrue can mislead the next edit's search; put such edits last in a chain.
 * Frames are numbered as they stand in the file, from 0.
 */
#include "support/flic_damage.h"

#include <stdexcept>

#include "image/byte_reader.h"
#include "image/flic_format.h"
#include "platform/file_system.h"

namespace orlanvex::test {

namespace {

void Put32(FlicBytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = (value >> (8 * i)) & 0xFF;
}

void Put16(FlicBytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = value & 0xFF;
  bytes[at + 1] = value >> 8;
}

// The size counts the header but no pad is added, so an odd payload gives an odd chunk.
FlicBytes Chunk(std::uint16_t type, std::size_t payload) {
  FlicBytes chunk(flic::kChunkHeaderSize + payload, 0x5A);
  Put32(chunk, 0, static_cast<std::uint32_t>(chunk.size()));
  Put16(chunk, 4, type);
  return chunk;
}

// Adds to the header's size instead of setting it from the vector, so a tail left uncounted stays
// uncounted. An enclosing frame's size is the caller's to raise.
void Insert(FlicBytes& flic, std::size_t at, const FlicBytes& chunk) {
  flic.insert(flic.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
  Put32(flic, flic::kSizeOffset, Le32At(flic, flic::kSizeOffset) + chunk.size());
}

}  // namespace

std::vector<std::size_t> FrameOffsets(const FlicBytes& flic) {
  std::vector<std::size_t> offsets;
  // Chunks of other types are stepped over by their size. Each size met must be nonzero, or the
  // walk never advances.
  for (std::size_t at = flic::kHeaderSize; at + flic::kChunkHeaderSize <= flic.size();
       at += Le32At(flic, at)) {
    if (Le16At(flic, at + 4) == flic::kFrameChunk) offsets.push_back(at);
  }
  return offsets;
}

FlicBytes WithTail(FlicBytes flic, const FlicBytes& tail) {
  flic.insert(flic.end(), tail.begin(), tail.end());
  return flic;
}

FlicBytes WithDeclaredSize(FlicBytes flic, std::uint32_t size) {
  Put32(flic, flic::kSizeOffset, size);
  return flic;
}

FlicBytes WithChunkBefore(FlicBytes flic, std::size_t before, std::uint16_t type,
                          std::size_t payload) {
  // at() throws when `before` equals the number of frames; WithChunkAtEnd covers that place.
  Insert(flic, FrameOffsets(flic).at(before), Chunk(type, payload));
  return flic;
}

FlicBytes WithSubChunk(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t payload) {
  const std::size_t at = FrameOffsets(flic).at(frame);
  const FlicBytes chunk = Chunk(type, payload);
  // The insertion lies behind the frame's header, so `at` still holds for the size and count
  // below. A payload of 10 makes a 16-byte chunk, and a 36-byte frame then says 52.
  Insert(flic, at + flic::kFrameHeaderSize, chunk);
  Put32(flic, at, Le32At(flic, at) + chunk.size());
  const std::size_t count_at = at + flic::kFrameChunkCountOffset;
  Put16(flic, count_at, Le16At(flic, count_at) + 1);
  return flic;
}

FlicBytes WithSubChunkSizeOver(FlicBytes flic, std::size_t frame, std::uint32_t by) {
  const std::size_t chunk = FrameOffsets(flic).at(frame) + flic::kFrameHeaderSize;
  Put32(flic, chunk, Le32At(flic, chunk) + by);
  return flic;
}

FlicBytes WithoutLastPadByte(FlicBytes flic) {
  const std::size_t last = FrameOffsets(flic).back();
  Put32(flic, last, Le32At(flic, last) + 1);
  return flic;
}

// An `entries` of 256 is stored as 0, which is how the format writes a full palette. The chunk
// keeps its length, so the colours no longer counted stay behind as spare bytes.
FlicBytes WithFirstPaletteEntries(FlicBytes flic, int entries) {
  const std::size_t chunk = FrameOffsets(flic).at(0) + flic::kFrameHeaderSize;
  const std::uint16_t type = Le16At(flic, chunk + 4);
  if (type != flic::kColor256 && type != flic::kColor64) {
    throw std::logic_error("the first frame does not begin with a palette");
  }
  // The payload: a u16 packet count, then the first packet's skip and count.
  flic[chunk + flic::kChunkHeaderSize + 3] = static_cast<std::uint8_t>(entries);
  return flic;
}

FlicBytes WithPaletteSizesUnset(FlicBytes flic) {
  std::vector<std::size_t> palettes;
  for (const std::size_t at : FrameOffsets(flic)) {
    const std::size_t end = at + Le32At(flic, at);
    for (std::size_t chunk = at + flic::kFrameHeaderSize; chunk + flic::kChunkHeaderSize <= end;
         chunk += Le32At(flic, chunk)) {
      const std::uint16_t type = Le16At(flic, chunk + 4);
      if (type == flic::kColor256 || type == flic::kColor64) palettes.push_back(chunk);
    }
  }
  // Once every chunk is found by the sizes as they were.
  for (const std::size_t chunk : palettes) Put32(flic, chunk, flic::kUnsetChunkSize);
  return flic;
}

std::size_t SubChunkOffset(const FlicBytes& flic, std::size_t frame, std::uint16_t type) {
  const std::size_t at = FrameOffsets(flic).at(frame);
  const std::size_t end = at + Le32At(flic, at);
  for (std::size_t chunk = at + flic::kFrameHeaderSize; chunk + flic::kChunkHeaderSize <= end;
       chunk += Le32At(flic, chunk)) {
    if (Le16At(flic, chunk + 4) == type) return chunk;
  }
  throw std::logic_error("the frame holds no sub-chunk of that type");
}

FlicBytes WithSubChunkShorter(FlicBytes flic, std::size_t frame, std::uint16_t type,
                              std::uint32_t by) {
  const std::size_t chunk = SubChunkOffset(flic, frame, type);
  // `by` must not exceed the size, or the unsigned subtraction wraps. A 20-byte chunk cut by 4
  // says 16, so a walk next lands on its last four bytes.
  Put32(flic, chunk, Le32At(flic, chunk) - by);
  return flic;
}

FlicBytes WithPayloadWord(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t at,
                          std::uint16_t value) {
  Put16(flic, SubChunkOffset(flic, frame, type) + flic::kChunkHeaderSize + at, value);
  return flic;
}

FlicBytes WithPayloadByte(FlicBytes flic, std::size_t frame, std::uint16_t type, std::size_t at,
                          std::uint8_t value) {
  // at() checks against the end of the file, not of the payload.
  flic.at(SubChunkOffset(flic, frame, type) + flic::kChunkHeaderSize + at) = value;
  return flic;
}

FlicBytes WithFrameSizeChanged(FlicBytes flic, std::size_t frame, int by) {
  const std::size_t at = FrameOffsets(flic).at(frame);
  // Widened to signed 64 bits so that a negative `by` works: 100 with -6 gives 94.
  Put32(flic, at, static_cast<std::uint32_t>(static_cast<std::int64_t>(Le32At(flic, at)) + by));
  return flic;
}

FlicBytes WithJunkBefore(FlicBytes flic, std::size_t before, const FlicBytes& junk) {
  Insert(flic, FrameOffsets(flic).at(before), junk);
  return flic;
}

FlicBytes WithChunkAtEnd(FlicBytes flic, std::uint16_t type, std::size_t payload) {
  Insert(flic, flic.size(), Chunk(type, payload));
  return flic;
}

FlicBytes WithSubChunkLast(FlicBytes flic, std::size_t frame, std::uint16_t type,
                           std::size_t payload) {
  const std::size_t at = FrameOffsets(flic).at(frame);
  const FlicBytes chunk = Chunk(type, payload);
  // Must come before the frame's size is raised, as the old size marks where the frame ends.
  Insert(flic, at + Le32At(flic, at), chunk);
  Put32(flic, at, Le32At(flic, at) + chunk.size());
  const std::size_t count_at = at + flic::kFrameChunkCountOffset;
  Put16(flic, count_at, Le16At(flic, count_at) + 1);
  return flic;
}

void WriteBytes(const std::string& path, const FlicBytes& bytes) {
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace orlanvex::test
