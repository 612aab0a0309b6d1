// FlicReason: why our FLIC reader stopped, in English and in Czech. Every
// reason's two halves are written here, side by side; a chunk's fault gets
// its chunk and then its frame added to both halves before it is said as
// "English | Czech", as every text of the programs is bilingual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orlanvex {

struct FlicReason {
  std::string english;
  std::string czech;

  // "<english> | <czech>".
  std::string Text() const;
};

// The file as a whole.
FlicReason FlicHeaderCutShort();
FlicReason NotAFlicFile();
FlicReason UnsupportedFlicDepth(int depth);
FlicReason InvalidFlicPictureSize(int width, int height);
FlicReason FlicFrameTooLarge();
FlicReason NoFlicFrames();

// The chunks of the file, before and after the frames.
FlicReason InvalidChunkSizeAt(std::uint32_t size, std::size_t offset);
FlicReason FlicEndAfterOffset(std::size_t offset);
FlicReason FlicFrameCutShort(int frame);
FlicReason InvalidFrameChunkSize(std::size_t size, int frame);
FlicReason InvalidSubChunkSize(std::uint32_t size, int frame);
FlicReason BytesNoChunkAfterFrame(std::size_t offset, std::size_t frame, std::size_t next);
FlicReason HeaderSizeEndsBeforeFrame(std::size_t offset, std::size_t frame, std::size_t next);

// A sub-chunk's own faults, before its chunk and frame are added.
FlicReason LineOutsidePicture(int line);
FlicReason LineSkipPastPicture();
FlicReason UndefinedLineOpcode();
FlicReason ZeroLengthRun();
FlicReason CopySizeForPicture(std::size_t size, std::size_t width, std::size_t height);
FlicReason ChunkCutShort(const char* chunk_name);

// "<fault> in <name> chunk"; "<fault> in frame <n>".
FlicReason InFlicChunk(const FlicReason& fault, const char* chunk_name);
FlicReason InFlicFrame(const FlicReason& fault, int frame);

}  // namespace orlanvex
