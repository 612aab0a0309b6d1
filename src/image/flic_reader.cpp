// When each reader error is raised (frames are counted from 1):
//   "Cannot open file: ..." / "Cannot read file: ..."
//   "File larger than N bytes"   the file is larger than kMaxFlicDecodedBytes.
//   "Premature end of data in the file header"
//   "Not a FLIC file (magic 0x....)"
//   "Unsupported colour depth N"          only 8 bits per pixel are read.
//   "Invalid picture size WxH"            a width or height of 0.
//   "Invalid chunk size N at offset X"    a chunk shorter than its own header.
//   "Premature end of data in frame N"    a chunk reaches past the end of the file.
//   "Unknown chunk type 0x.... at offset X"   at file level: neither frame nor prefix.
//   "... in frame N"                      a sub-chunk's fault (flic_chunks.cpp),
//                                         or "Unknown chunk type T in frame N".
//   "FLIC frame too large"    one frame, or all together, would pass the limit.
//   "No frames"               the file holds no frame chunk.
#include "image/flic_reader.h"

#include <algorithm>
#include <cstdio>

#include "image/byte_reader.h"
#include "image/flic_chunks.h"
#include "image/flic_format.h"
#include "platform/file_system.h"

namespace orlanvex {
namespace {

constexpr char kFrameTooLarge[] = "FLIC frame too large";

std::string Hex16(std::uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

bool IsFlicMagic(std::uint16_t magic) {
  return magic == flic::kFliMagic || magic == flic::kFlcMagic || magic == flic::kFlxMagic;
}

// FLI counts 1/70 s in a 16-bit field, FLC milliseconds in a 32-bit one.
int DelayMs(std::uint16_t magic, std::span<const std::uint8_t> header) {
  if (magic == flic::kFliMagic) {
    return Le16At(header, flic::kSpeedOffset) * 1000 / flic::kFliTicksPerSecond;
  }
  return static_cast<int>(std::min<std::uint32_t>(Le32At(header, flic::kSpeedOffset), 0xFFFF));
}

bool SamePicture(const IndexedBitmap& a, const IndexedBitmap& b) {
  return a.indices == b.indices && a.palette == b.palette;
}

}  // namespace

// Walks the file's chunks in order and builds FlicAnimation's frame list.
class FlicDecoder {
 public:
  FlicDecoder(std::span<const std::uint8_t> data, const std::string& source,
              std::size_t max_decoded_bytes)
      : data_(data), source_(source), max_decoded_bytes_(max_decoded_bytes) {}

  FlicAnimation Decode() {
    ReadHeader();
    for (std::size_t at = flic::kHeaderSize; data_.size() - at >= flic::kChunkHeaderSize;) {
      at += ReadChunk(at);
    }
    if (result_.frames_.empty()) Fail("No frames");
    DropRingFrame();
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw FlicError(source_, reason); }

  void ReadHeader() {
    if (data_.size() < flic::kHeaderSize) Fail("Premature end of data in the file header");
    const auto header = data_.first(flic::kHeaderSize);
    const std::uint16_t magic = Le16At(header, flic::kMagicOffset);
    if (!IsFlicMagic(magic)) Fail("Not a FLIC file (magic " + Hex16(magic) + ")");
    const int depth = Le16At(header, flic::kDepthOffset);
    if (depth != 0 && depth != flic::kIndexedDepth) {
      Fail("Unsupported colour depth " + std::to_string(depth));
    }
    result_.magic_ = magic;
    result_.header_frames_ = Le16At(header, flic::kFramesOffset);
    result_.delay_ms_ = DelayMs(magic, header);
    result_.width_ = Le16At(header, flic::kWidthOffset);
    result_.height_ = Le16At(header, flic::kHeightOffset);
    if (result_.width_ == 0 || result_.height_ == 0) {
      Fail("Invalid picture size " + std::to_string(result_.width_) + "x" +
           std::to_string(result_.height_));
    }
    frame_bytes_ = static_cast<std::size_t>(result_.width_) * result_.height_;
    if (frame_bytes_ > max_decoded_bytes_) Fail(kFrameTooLarge);
    canvas_.width = result_.width_;
    canvas_.height = result_.height_;
  }

  // Returns the chunk's size.
  std::size_t ReadChunk(std::size_t at) {
    const std::uint32_t size = Le32At(data_, at);
    const std::uint16_t type = Le16At(data_, at + 4);
    if (size < flic::kChunkHeaderSize) {
      Fail("Invalid chunk size " + std::to_string(size) + " at offset " + std::to_string(at));
    }
    if (type == flic::kPrefixChunk) return Within(at, size);
    if (type != flic::kFrameChunk) {
      Fail("Unknown chunk type " + Hex16(type) + " at offset " + std::to_string(at));
    }
    const int number = static_cast<int>(result_.frames_.size()) + 1;
    if (size > data_.size() - at) Fail("Premature end of data in frame " + std::to_string(number));
    ReadFrame(data_.subspan(at, size), number);
    return size;
  }

  std::size_t Within(std::size_t at, std::uint32_t size) const {
    if (size > data_.size() - at) Fail("Premature end of data after offset " + std::to_string(at));
    return size;
  }

  void ReadFrame(std::span<const std::uint8_t> frame, int number) {
    if (frame.size() < flic::kFrameHeaderSize) {
      Fail("Invalid chunk size " + std::to_string(frame.size()) + " of frame " +
           std::to_string(number));
    }
    if (decoded_bytes_ + frame_bytes_ > max_decoded_bytes_) Fail(kFrameTooLarge);
    decoded_bytes_ += frame_bytes_;
    if (canvas_.pixels.empty()) canvas_.pixels.assign(frame_bytes_, 0);
    int chunks = Le16At(frame, flic::kFrameChunkCountOffset);
    auto rest = frame.subspan(flic::kFrameHeaderSize);
    // A count larger than what fits is read as far as the frame goes.
    for (; chunks > 0 && rest.size() >= flic::kChunkHeaderSize; --chunks) {
      const std::uint32_t size = Le32At(rest, 0);
      if (size < flic::kChunkHeaderSize || size > rest.size()) {
        Fail("Invalid chunk size " + std::to_string(size) + " in frame " + std::to_string(number));
      }
      ApplyChunk(Le16At(rest, 4),
                 rest.subspan(flic::kChunkHeaderSize, size - flic::kChunkHeaderSize), number);
      rest = rest.subspan(size);
    }
    result_.frames_.push_back({canvas_.width, canvas_.height, canvas_.pixels, canvas_.palette});
  }

  void ApplyChunk(std::uint16_t type, std::span<const std::uint8_t> payload, int number) {
    try {
      if (!ApplyFlicChunk(type, payload, canvas_)) {
        Fail("Unknown chunk type " + std::to_string(type) + " in frame " + std::to_string(number));
      }
    } catch (const FlicChunkFault& fault) {
      Fail(fault.reason + " in frame " + std::to_string(number));
    }
  }

  void DropRingFrame() {
    std::vector<IndexedBitmap>& frames = result_.frames_;
    const std::size_t n = frames.size();
    if (n < 2 || static_cast<std::size_t>(result_.header_frames_) == n) return;
    if (!SamePicture(frames.front(), frames.back())) return;
    frames.pop_back();
    result_.had_ring_frame_ = true;
  }

  std::span<const std::uint8_t> data_;
  const std::string& source_;
  std::size_t max_decoded_bytes_;
  std::size_t frame_bytes_ = 0;
  std::size_t decoded_bytes_ = 0;
  FlicCanvas canvas_;
  FlicAnimation result_;
};

FlicError::FlicError(const std::string& source, const std::string& reason)
    : Error(source + ": " + reason), reason_(reason) {}

FlicAnimation FlicAnimation::LoadFromFile(const std::string& path_utf8) {
  const WholeFile file = ReadWholeFile(path_utf8, kMaxFlicDecodedBytes);
  if (!file.error.empty()) throw FlicError(path_utf8, file.error);
  return FlicDecoder(file.bytes, path_utf8, kMaxFlicDecodedBytes).Decode();
}

FlicAnimation FlicAnimation::LoadFromMemory(std::span<const std::uint8_t> data,
                                            const std::string& source_name,
                                            std::size_t max_decoded_bytes) {
  return FlicDecoder(data, source_name, max_decoded_bytes).Decode();
}

std::optional<FlicHeader> ReadFlicHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < flic::kFramesOffset + 2) return std::nullopt;
  FlicHeader header;
  header.magic = Le16At(bytes, flic::kMagicOffset);
  if (!IsFlicMagic(header.magic)) return std::nullopt;
  header.declared_size = Le32At(bytes, flic::kSizeOffset);
  header.frames = Le16At(bytes, flic::kFramesOffset);
  return header;
}

bool FlicCutShort(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  return header && header->declared_size > bytes.size();
}

bool FlicAnimation::PaletteChanges() const {
  for (const IndexedBitmap& frame : frames_) {
    if (frame.palette != frames_.front().palette) return true;
  }
  return false;
}

}  // namespace orlanvex
