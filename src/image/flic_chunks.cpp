// How each chunk is decoded where the format leaves room:
// - Runs and skips that reach past the end of a line are cut at the line's
//   end: other decoders write such pixels into row padding nobody sees.
// - Palette packets wrap to entry 0 past entry 255, as Animator did.
// - COLOR_64 components are widened from 6 to 8 bits by repeating their top
//   two bits (63 becomes 255). Out-of-range components (64..255) keep the
//   low 8 bits of that, as in ffmpeg, so the two decoders agree on every file.
// - COPY holds width x height bytes; a COPY whose lines are padded to four
//   bytes each, which some writers produce and ffmpeg expects, is read too.
#include "image/flic_chunks.h"

#include <algorithm>
#include <cstring>

#include "image/byte_reader.h"
#include "image/flic_format.h"

namespace orlanvex {
namespace {

constexpr int kPaletteEntries = 256;
constexpr std::uint16_t kOpcodeMask = 0xC000;
constexpr std::uint16_t kLineSkipOpcode = 0xC000;
constexpr std::uint16_t kLastPixelOpcode = 0x8000;
constexpr std::uint16_t kUndefinedOpcode = 0x4000;

// A chunk's payload with the chunk's name for its faults.
class ChunkBytes : public ByteReader {
 public:
  ChunkBytes(std::span<const std::uint8_t> data, const char* chunk_name)
      : ByteReader(data), name_(chunk_name) {}

  [[noreturn]] void Fail(const FlicReason& what) const {
    throw FlicChunkFault{InFlicChunk(what, name_)};
  }
  std::uint8_t Byte() { return U8(); }
  int SignedByte() { return S8(); }
  std::uint16_t Word() { return U16(); }

 private:
  const char* name_;
};

// One line of the canvas. Pixels at x >= width are dropped.
class Line {
 public:
  Line(Surface8& canvas, int y)
      : row_(canvas.Pixels().data() + static_cast<std::size_t>(y) * canvas.Width()),
        width_(canvas.Width()) {}

  void Skip(int count) { x_ += count; }
  void Fill(std::uint8_t value, int count) {
    if (const int visible = Visible(count); visible > 0) std::memset(row_ + x_, value, visible);
    x_ += count;
  }
  void FillPairs(std::uint8_t first, std::uint8_t second, int pairs) {
    for (int i = 0; i < pairs; ++i) {
      Put(first);
      Put(second);
    }
  }
  void Copy(std::span<const std::uint8_t> values) {
    const int count = static_cast<int>(values.size());
    if (const int visible = Visible(count); visible > 0)
      std::memcpy(row_ + x_, values.data(), visible);
    x_ += count;
  }
  int X() const { return x_; }

 private:
  int Visible(int count) const { return std::clamp(width_ - x_, 0, count); }
  void Put(std::uint8_t value) {
    if (x_ < width_) row_[x_] = value;
    ++x_;
  }

  std::uint8_t* row_;
  int width_;
  int x_ = 0;
};

Line LineAt(Surface8& canvas, int y, const ChunkBytes& bytes) {
  if (y < 0 || y >= canvas.Height()) bytes.Fail(LineOutsidePicture(y));
  return Line(canvas, y);
}

std::uint8_t Widen6Bit(std::uint8_t v) {
  return static_cast<std::uint8_t>(v << 2 | (v >> 4 & 3));
}

// Leaves bytes just past the last packet, where a chunk without its own size
// ends.
void ApplyPalette(ChunkBytes& bytes, Palette& palette, bool six_bit) {
  const int packets = bytes.Word();
  int index = 0;
  for (int p = 0; p < packets; ++p) {
    index += bytes.Byte();
    int count = bytes.Byte();
    if (count == 0) count = kPaletteEntries;
    const auto rgb = bytes.Take(3 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i, ++index) {
      if (index >= kPaletteEntries) index = 0;
      const std::uint8_t* c = &rgb[3 * i];
      palette[index] =
          six_bit ? Rgb{Widen6Bit(c[0]), Widen6Bit(c[1]), Widen6Bit(c[2])} : Rgb{c[0], c[1], c[2]};
    }
  }
}

// BRUN: every line, a count byte nobody relies on, then packets until the
// line is full: a positive count repeats one byte, a negative one copies.
void ApplyByteRun(ChunkBytes bytes, Surface8& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    Line line(canvas, y);
    bytes.Byte();
    while (line.X() < canvas.Width()) {
      const int run = bytes.SignedByte();
      if (run == 0) bytes.Fail(ZeroLengthRun());
      if (run > 0) {
        line.Fill(bytes.Byte(), run);
      } else {
        line.Copy(bytes.Take(-run));
      }
    }
  }
}

// LC: the first line, the count of lines, then per line packets of a skip
// byte and a count: positive copies, negative repeats one byte.
void ApplyLineDelta(ChunkBytes bytes, Surface8& canvas) {
  const int first = bytes.Word();
  const int lines = bytes.Word();
  for (int i = 0; i < lines; ++i) {
    Line line = LineAt(canvas, first + i, bytes);
    const int packets = bytes.Byte();
    for (int p = 0; p < packets; ++p) {
      line.Skip(bytes.Byte());
      const int run = bytes.SignedByte();
      if (run > 0) {
        line.Copy(bytes.Take(run));
      } else if (run < 0) {
        line.Fill(bytes.Byte(), -run);
      }
    }
  }
}

// One coded line of SS2 over pixel pairs: a skip byte, then a positive count
// of literal pairs or a negative count of one repeated pair.
void ApplyWordDeltaLine(ChunkBytes& bytes, Line line, int packets) {
  for (int p = 0; p < packets; ++p) {
    line.Skip(bytes.Byte());
    const int run = bytes.SignedByte();
    if (run >= 0) {
      line.Copy(bytes.Take(2 * static_cast<std::size_t>(run)));
    } else {
      const auto pair = bytes.Take(2);
      line.FillPairs(pair[0], pair[1], -run);
    }
  }
}

// SS2: the count of coded lines; before each line's packet count come
// optional words with the top bits 11 (skip lines) or 10 (the line's last pixel).
void ApplyWordDelta(ChunkBytes bytes, Surface8& canvas) {
  int lines = bytes.Word();
  int y = 0;
  while (lines > 0) {
    const std::uint16_t word = bytes.Word();
    switch (word & kOpcodeMask) {
      case kLineSkipOpcode:
        y += 0x10000 - word;
        if (y > canvas.Height()) bytes.Fail(LineSkipPastPicture());
        break;
      case kLastPixelOpcode:
        LineAt(canvas, y, bytes);
        canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + canvas.Width() - 1] =
            word & 0xFF;
        break;
      case kUndefinedOpcode:
        bytes.Fail(UndefinedLineOpcode());
      default:
        ApplyWordDeltaLine(bytes, LineAt(canvas, y, bytes), word);
        ++y;
        --lines;
    }
  }
}

void ApplyCopy(ChunkBytes bytes, Surface8& canvas) {
  const std::size_t width = canvas.Width();
  const std::size_t height = canvas.Height();
  const std::size_t padded_width = (width + 3) / 4 * 4;
  std::size_t stride = width;
  if (bytes.Size() == padded_width * height) {
    stride = padded_width;
  } else if (bytes.Size() < width * height || bytes.Size() > width * height + 1) {
    bytes.Fail(CopySizeForPicture(bytes.Size(), width, height));
  }
  for (std::size_t y = 0; y < height; ++y) {
    std::memcpy(canvas.Pixels().data() + y * width, bytes.Take(stride).data(), width);
  }
}

const char* ChunkName(std::uint16_t type) {
  switch (type) {
    case flic::kColor256:
      return "COLOR_256";
    case flic::kColor64:
      return "COLOR_64";
    case flic::kByteRun:
      return "BYTE_RUN";
    case flic::kDeltaFli:
      return "DELTA_FLI";
    case flic::kDeltaFlc:
      return "DELTA_FLC";
    case flic::kCopy:
      return "COPY";
    default:
      return "";
  }
}

bool ApplyKnownChunk(std::uint16_t type, ChunkBytes bytes, Surface8& canvas) {
  if (!FlicChunkKnown(type)) return false;
  switch (type) {
    case flic::kColor256:
      ApplyPalette(bytes, canvas.Colours(), false);
      return true;
    case flic::kColor64:
      ApplyPalette(bytes, canvas.Colours(), true);
      return true;
    case flic::kByteRun:
      ApplyByteRun(bytes, canvas);
      return true;
    case flic::kDeltaFli:
      ApplyLineDelta(bytes, canvas);
      return true;
    case flic::kDeltaFlc:
      ApplyWordDelta(bytes, canvas);
      return true;
    case flic::kBlack:
      std::fill(canvas.Pixels().begin(), canvas.Pixels().end(), 0);
      return true;
    case flic::kCopy:
      ApplyCopy(bytes, canvas);
      return true;
    default:  // the postage stamp: no part of the picture
      return true;
  }
}

}  // namespace

bool FlicChunkKnown(std::uint16_t type) {
  switch (type) {
    case flic::kColor256:
    case flic::kColor64:
    case flic::kByteRun:
    case flic::kDeltaFli:
    case flic::kDeltaFlc:
    case flic::kBlack:
    case flic::kCopy:
    case flic::kPostageStamp:
      return true;
    default:
      return false;
  }
}

bool ApplyFlicChunk(std::uint16_t type, std::span<const std::uint8_t> payload, Surface8& canvas) {
  try {
    return ApplyKnownChunk(type, ChunkBytes(payload, ChunkName(type)), canvas);
  } catch (const ShortData&) {
    throw FlicChunkFault{ChunkCutShort(ChunkName(type))};
  }
}

std::optional<std::size_t> FlicPaletteChunkExtent(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < flic::kChunkHeaderSize) return std::nullopt;
  // The packets read as ApplyFlicChunk reads them, onto a palette nobody keeps.
  ChunkBytes bytes(chunk.subspan(flic::kChunkHeaderSize), ChunkName(Le16At(chunk, 4)));
  Palette unkept{};
  try {
    ApplyPalette(bytes, unkept, false);
  } catch (const ShortData&) {
    return std::nullopt;
  }
  std::size_t at = chunk.size() - bytes.Remaining();
  if (at % 2 != 0 && at < chunk.size()) ++at;
  return at;
}

}  // namespace orlanvex
