// When each reader error is raised (frames are counted from 1), its English
// half quoted (flic_reason.cpp pairs each with its Czech):
//   "Cannot open file | Nelze otevřít soubor: ..." / "Cannot read file | ...: ..."
//   "File larger than N bytes | ..."   the file is larger than kMaxFlicDecodedBytes.
//   "Premature end of data in the file header"
//   "Not a FLIC file (no FLIC type at its start)"
//   "Unsupported colour depth N"          only 8 bits per pixel are read.
//   "Invalid picture size WxH"            a width or height of 0.
//   "Invalid chunk size N at offset X"    before the first frame, a chunk shorter
//                                         than its own header.
//   "Premature end of data after offset X"   before the first frame, a chunk
//                                         reaching past the end of the file.
//   "Premature end of data in frame N"    a frame chunk reaching past the end of
//                                         the file by more than its pad byte.
//   "Invalid chunk size N of frame N"     a frame chunk too short for a frame header.
//   "... in frame N"                      a sub-chunk's fault (flic_chunks.cpp),
//                                         its size among them.
//   "Bytes at offset X after frame N are no chunk, and a frame chunk follows
//    at offset Y"                         reading stopped where frames still
//                                         follow: they would land in the wrong
//                                         direction blocks.
//   "The header's size ends the file at offset X after frame N, and a frame
//    chunk follows at offset Y"           the same past the header's size.
// FlicFault::kDepth goes with the depth. A chunk size that does not fit is
// kUnknownChunk for a chunk of a type this reader has never seen, kDamaged
// for one it knows; the sub-chunk faults and the bytes before frames are
// kDamaged; the premature ends are a file cut short (kFile).
// After a frame, bytes that cannot be a chunk and hold no frame chunk end the
// frames instead.
//   "FLIC frame too large"    one frame, or all together, would pass the limit.
//   "No frames"               the file holds no frame chunk.
#include "image/flic_reader.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "image/byte_reader.h"
#include "image/flic_chunks.h"
#include "image/flic_format.h"
#include "image/flic_reason.h"
#include "platform/file_system.h"

namespace orlanvex {
namespace {

// A chunk that this reader knows at file level or in a frame: a size that
// does not fit is damage then, where for a type it has never seen it may be
// a meaning it does not know.
FlicFault SizeFault(std::uint16_t type, bool in_frame) {
  const bool known =
      in_frame ? FlicChunkKnown(type) : type == flic::kFrameChunk || type == flic::kPrefixChunk;
  return known ? FlicFault::kDamaged : FlicFault::kUnknownChunk;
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

// The header is at least kHeaderSize bytes.
std::optional<FlicCiv3Fields> Civ3FieldsOf(std::span<const std::uint8_t> header) {
  if (Le16At(header, flic::kCiv3MarkOffset) != flic::kCiv3Mark) return std::nullopt;
  FlicCiv3Fields fields;
  fields.directions = Le16At(header, flic::kDirectionsOffset);
  fields.frames_per_direction = Le16At(header, flic::kFramesPerDirectionOffset);
  fields.canvas_x = Le16At(header, flic::kCanvasXOffset);
  fields.canvas_y = Le16At(header, flic::kCanvasYOffset);
  fields.canvas_width = Le16At(header, flic::kCanvasWidthOffset);
  fields.canvas_height = Le16At(header, flic::kCanvasHeightOffset);
  fields.direction_mask = Le16At(header, flic::kDirectionMaskOffset);
  return fields;
}

struct SubChunkSize {
  std::size_t bytes = 0;
  bool measured = false;  // by a palette chunk's packets, its size field unset
};

// A sub-chunk's size: its size field where that fits in rest; for a palette
// chunk whose field is Civilization III's unset one (its frame's own size is
// right), the size its packets take. Any other size that does not fit is
// damage. rest: from the sub-chunk's header, which it holds, to its frame's end.
std::optional<SubChunkSize> SubChunkSizeIn(std::span<const std::uint8_t> rest) {
  const std::uint32_t size = Le32At(rest, 0);
  if (size >= flic::kChunkHeaderSize && size <= rest.size()) return SubChunkSize{size};
  const std::uint16_t type = Le16At(rest, 4);
  if (size != flic::kUnsetChunkSize || (type != flic::kColor256 && type != flic::kColor64)) {
    return std::nullopt;
  }
  if (const std::optional<std::size_t> packets = FlicPaletteChunkExtent(rest)) {
    return SubChunkSize{*packets, true};
  }
  return std::nullopt;
}

// Whether the sub-chunks a frame counts all lie in its bytes and the last of
// them ends where the bytes do.
bool FrameChunksEndAtItsEnd(std::span<const std::uint8_t> frame) {
  if (frame.size() < flic::kFrameHeaderSize) return false;
  int chunks = Le16At(frame, flic::kFrameChunkCountOffset);
  std::size_t at = flic::kFrameHeaderSize;
  for (; chunks > 0; --chunks) {
    if (frame.size() - at < flic::kChunkHeaderSize) return false;
    const std::optional<SubChunkSize> size = SubChunkSizeIn(frame.subspan(at));
    if (!size) return false;
    at += size->bytes;
  }
  return at == frame.size();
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
    std::size_t at = flic::kHeaderSize;
    while (!FramesEndAt(at) && data_.size() - at >= flic::kChunkHeaderSize) {
      const std::optional<std::size_t> size = ReadChunk(at);
      if (!size) break;
      at += *size;
    }
    if (result_.frames_.empty()) Fail(NoFlicFrames());
    RefuseFramesAfter(at);
    if (!FramesEndAt(at)) result_.passed_over_.ignored_bytes = data_.size() - at;
    DropRingFrames();
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(const FlicReason& reason, FlicFault fault = FlicFault::kFile) const {
    throw FlicError(source_, reason.Text(), fault);
  }

  // Where the header's size says the file ends, once a frame is read, or
  // where the bytes end: what follows (padding, a stray end-of-file mark)
  // is no part of the animation.
  bool FramesEndAt(std::size_t at) const {
    if (at == data_.size()) return true;
    return !result_.frames_.empty() && at == declared_size_;
  }

  // Bytes from `at` on are not read: where a frame chunk stands among them,
  // the frames read so far are not all of them.
  void RefuseFramesAfter(std::size_t at) const {
    const std::optional<std::size_t> frame = FrameChunkFrom(at);
    if (!frame) return;
    const std::size_t number = result_.frames_.size();
    if (at == declared_size_)
      Fail(HeaderSizeEndsBeforeFrame(at, number, *frame), FlicFault::kDamaged);
    Fail(BytesNoChunkAfterFrame(at, number, *frame), FlicFault::kDamaged);
  }

  // The first offset from `from` on where a frame chunk stands: its type, and
  // a size that holds a frame header and fits in the bytes (its pad byte aside).
  std::optional<std::size_t> FrameChunkFrom(std::size_t from) const {
    for (std::size_t i = from; i < data_.size() && data_.size() - i >= flic::kFrameHeaderSize;
         ++i) {
      const std::uint32_t size = Le32At(data_, i);
      if (Le16At(data_, i + 4) == flic::kFrameChunk && size >= flic::kFrameHeaderSize &&
          size <= data_.size() - i + 1) {
        return i;
      }
    }
    return std::nullopt;
  }

  void ReadHeader() {
    if (data_.size() < flic::kHeaderSize) Fail(FlicHeaderCutShort());
    const auto header = data_.first(flic::kHeaderSize);
    const std::uint16_t magic = Le16At(header, flic::kMagicOffset);
    // Its bytes are not quoted: a file that is no FLIC may be anything, a
    // secret among them.
    if (!IsFlicMagic(magic)) Fail(NotAFlicFile());
    const int depth = Le16At(header, flic::kDepthOffset);
    if (depth != 0 && depth != flic::kIndexedDepth) {
      Fail(UnsupportedFlicDepth(depth), FlicFault::kDepth);
    }
    declared_size_ = Le32At(header, flic::kSizeOffset);
    header_frames_ = Le16At(header, flic::kFramesOffset);
    civ3_ = Civ3FieldsOf(header);
    result_.delay_ms_ = DelayMs(magic, header);
    result_.width_ = Le16At(header, flic::kWidthOffset);
    result_.height_ = Le16At(header, flic::kHeightOffset);
    if (result_.width_ == 0 || result_.height_ == 0) {
      Fail(InvalidFlicPictureSize(result_.width_, result_.height_));
    }
    frame_bytes_ = static_cast<std::size_t>(result_.width_) * result_.height_;
    if (frame_bytes_ > max_decoded_bytes_) Fail(FlicFrameTooLarge());
  }

  // The chunk's size, or nothing where, after a frame, the bytes cannot be
  // a chunk: the frames end there.
  std::optional<std::size_t> ReadChunk(std::size_t at) {
    const std::uint32_t size = Le32At(data_, at);
    const std::uint16_t type = Le16At(data_, at + 4);
    const std::size_t left = data_.size() - at;
    const int number = static_cast<int>(result_.frames_.size()) + 1;
    if (type == flic::kFrameChunk && size == left + 1 && size >= flic::kFrameHeaderSize) {
      // The last frame without its pad byte: its sub-chunks may all be there.
      ReadFrame(data_.subspan(at), number);
      result_.passed_over_.missing_pad_byte = true;
      return left;
    }
    if (type == flic::kFrameChunk && size >= flic::kChunkHeaderSize) {
      if (size > left) Fail(FlicFrameCutShort(number));
      ReadFrame(data_.subspan(at, size), number);
      return size;
    }
    if (size >= flic::kChunkHeaderSize && size <= left) {
      if (type != flic::kPrefixChunk) NoteUnknownType(type);
      return size;
    }
    if (!result_.frames_.empty()) return std::nullopt;
    if (size < flic::kChunkHeaderSize) {
      Fail(InvalidChunkSizeAt(size, at), SizeFault(type, false));
    }
    Fail(FlicEndAfterOffset(at));
  }

  void NoteUnknownType(std::uint16_t type) {
    std::vector<std::uint16_t>& types = result_.passed_over_.unknown_chunk_types;
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }

  void ReadFrame(std::span<const std::uint8_t> frame, int number) {
    if (frame.size() < flic::kFrameHeaderSize) {
      Fail(InvalidFrameChunkSize(frame.size(), number), FlicFault::kDamaged);
    }
    if (decoded_bytes_ + frame_bytes_ > max_decoded_bytes_) Fail(FlicFrameTooLarge());
    decoded_bytes_ += frame_bytes_;
    // Made at the first frame, once its size has passed the limit.
    if (canvas_.Empty()) canvas_.SetSize(result_.width_, result_.height_);
    int chunks = Le16At(frame, flic::kFrameChunkCountOffset);
    auto rest = frame.subspan(flic::kFrameHeaderSize);
    // A count larger than what fits is read as far as the frame goes.
    for (; chunks > 0 && rest.size() >= flic::kChunkHeaderSize; --chunks) {
      const std::uint16_t type = Le16At(rest, 4);
      const std::optional<SubChunkSize> size = SubChunkSizeIn(rest);
      if (!size) {
        Fail(InvalidSubChunkSize(Le32At(rest, 0), number), SizeFault(type, true));
      }
      result_.passed_over_.unsized_palette_chunks += size->measured;
      ApplyChunk(type, rest.subspan(flic::kChunkHeaderSize, size->bytes - flic::kChunkHeaderSize),
                 number);
      rest = rest.subspan(size->bytes);
    }
    result_.frames_.push_back(canvas_);
  }

  void ApplyChunk(std::uint16_t type, std::span<const std::uint8_t> payload, int number) {
    try {
      if (!ApplyFlicChunk(type, payload, canvas_)) NoteUnknownType(type);
    } catch (const FlicChunkFault& fault) {
      Fail(InFlicFrame(fault.reason, number), FlicFault::kDamaged);
    }
  }

  void DropRingFrames() {
    if (civ3_ && civ3_->GiveDirections()) {
      DropDirectionRingFrames(civ3_->directions, civ3_->frames_per_direction);
    } else {
      DropRingFrame();
    }
  }

  void DropRingFrame() {
    std::vector<Surface8>& frames = result_.frames_;
    const std::size_t n = frames.size();
    if (n < 2 || header_frames_ == n) return;
    if (!(frames.front() == frames.back())) return;  // picture and palette alike
    frames.pop_back();
    result_.ring_frame_chunks_.push_back(n - 1);
  }

  // The header's structure decides, not the pictures: the game's files hold
  // ring frames that are in-between poses rather than copies of the first.
  void DropDirectionRingFrames(std::size_t directions, std::size_t per_direction) {
    const std::size_t chunks = result_.frames_.size();
    if (chunks == directions * per_direction) return;
    if (chunks == directions * (per_direction + 1)) {
      DropRings();
      return;
    }
    result_.ring_frames_kept_ = FlicRingFramesKept{directions, per_direction, chunks};
  }

  void DropRings() {
    std::vector<Surface8>& frames = result_.frames_;
    result_.ring_frame_chunks_ = DirectionRingChunks(*civ3_);
    auto ring = result_.ring_frame_chunks_.begin();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (ring != result_.ring_frame_chunks_.end() && *ring == i) {
        ++ring;
      } else {
        if (kept != i) frames[kept] = std::move(frames[i]);
        ++kept;
      }
    }
    frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(kept), frames.end());
  }

  std::span<const std::uint8_t> data_;
  const std::string& source_;
  std::size_t max_decoded_bytes_;
  std::size_t declared_size_ = 0;
  std::size_t header_frames_ = 0;  // the header's count, which may name the ring frame too
  std::optional<FlicCiv3Fields> civ3_;
  std::size_t frame_bytes_ = 0;
  std::size_t decoded_bytes_ = 0;
  Surface8 canvas_;  // the picture and palette as the frames so far left them
  FlicAnimation result_;
};

std::string FlicHex(std::uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

FlicError::FlicError(const std::string& source, const std::string& reason, FlicFault fault)
    : Error(source + ": " + reason), source_(source), reason_(reason), fault_(fault) {}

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
  if (bytes.size() >= flic::kSpeedOffset + 4) header.delay_ms = DelayMs(header.magic, bytes);
  if (bytes.size() >= flic::kHeaderSize) header.civ3 = Civ3FieldsOf(bytes);
  return header;
}

std::vector<std::size_t> DirectionRingChunks(const FlicCiv3Fields& fields) {
  std::vector<std::size_t> rings;
  if (!fields.GiveDirections()) return rings;
  const std::size_t stride = std::size_t{fields.frames_per_direction} + 1;
  for (std::size_t d = 1; d <= fields.directions; ++d) rings.push_back(d * stride - 1);
  return rings;
}

// The last chunk may lack its pad byte, and the header's size may end the
// chunks before the bytes do, as the reader allows.
std::optional<std::size_t> CountFrameChunks(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  if (!header || bytes.size() < flic::kHeaderSize) return std::nullopt;
  const std::size_t end = header->declared_size >= flic::kHeaderSize
                              ? std::min<std::size_t>(header->declared_size, bytes.size())
                              : bytes.size();
  std::size_t frames = 0;
  for (std::size_t at = flic::kHeaderSize; at < end;) {
    const std::size_t left = end - at;
    if (left < flic::kChunkHeaderSize) return std::nullopt;
    const std::size_t size = Le32At(bytes, at);
    if (size < flic::kChunkHeaderSize || size > left + 1) return std::nullopt;
    frames += Le16At(bytes, at + 4) == flic::kFrameChunk;
    at += std::min(size, left);
  }
  return frames;
}

bool FlicCutShort(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  return header && header->declared_size > bytes.size() && !FlicLacksOnlyPadByte(bytes);
}

// The file-level chunks are walked by their sizes: the last must be a frame
// chunk that reaches one byte past the end, whose counted sub-chunks end at
// the end of the bytes on an odd length.
bool FlicLacksOnlyPadByte(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  if (!header || header->declared_size != bytes.size() + 1) return false;
  std::size_t at = flic::kHeaderSize;
  while (at < bytes.size() && bytes.size() - at >= flic::kChunkHeaderSize) {
    const std::size_t size = Le32At(bytes, at);
    const std::size_t left = bytes.size() - at;
    if (size < flic::kChunkHeaderSize || size > left + 1) return false;
    if (size <= left) {
      at += size;
      continue;
    }
    if (Le16At(bytes, at + 4) != flic::kFrameChunk || left % 2 == 0) return false;
    return FrameChunksEndAtItsEnd(bytes.subspan(at));
  }
  return false;
}

bool FlicPictureWithinLimit(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < flic::kHeaderSize) return true;
  const std::size_t width = Le16At(bytes, flic::kWidthOffset);
  const std::size_t height = Le16At(bytes, flic::kHeightOffset);
  return width * height <= kMaxFlicDecodedBytes;
}

bool FlicAnimation::PaletteChanges() const {
  for (const Surface8& frame : frames_) {
    if (frame.Colours() != frames_.front().Colours()) return true;
  }
  return false;
}

}  // namespace orlanvex
