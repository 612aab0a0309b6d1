#include "support/flic_gimp_writer.h"

#include <algorithm>
#include <cstddef>

#include "image/flic_format.h"

namespace orlanvex::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFliWidth = 320, kFliHeight = 200;  // the one size GIMP writes as FLI
constexpr int kSpeedMs = 1000 / 25;
constexpr int kFliTicksPerMs = 14;  // GIMP's 1/70 s, rounded down
constexpr std::uint16_t kFlags = 3;
constexpr int kMaxRun = 120;
constexpr int kMaxSkip = 255;
constexpr std::size_t kPaletteBytes = 768;

// A file written with seeks, as stdio writes it: a seek past the end leaves a
// hole that reads as 0 once something is written after it, and nothing when
// nothing is.
class SeekFile {
 public:
  std::size_t Tell() const { return at_; }
  void Seek(std::size_t at) { at_ = at; }
  void Byte(std::uint8_t value) {
    if (bytes_.size() < at_ + 1) bytes_.resize(at_ + 1, 0);
    bytes_[at_++] = value;
  }
  void Word(unsigned value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
  void Long(std::uint32_t value) {
    Word(value & 0xFFFF);
    Word(value >> 16);
  }
  void Run(const std::uint8_t* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Byte(from[i]);
  }
  Bytes Written() const { return bytes_; }

 private:
  Bytes bytes_;
  std::size_t at_ = 0;
};

// A chunk's size and type at its start, then the position after its pad,
// which is seeked over and so not written.
void EndChunk(SeekFile& f, std::size_t chunk_at, std::uint16_t type) {
  std::size_t size = f.Tell() - chunk_at;
  f.Seek(chunk_at);
  f.Long(static_cast<std::uint32_t>(size));
  f.Word(type);
  if (size % 2 != 0) ++size;
  f.Seek(chunk_at + size);
}

void PutPalette(SeekFile& f, const GimpFlicSpec& spec, bool fli) {
  const std::size_t at = f.Tell();
  f.Seek(at + 8);
  f.Byte(0);  // skip no entry
  f.Byte(0);  // 256 entries
  for (std::size_t i = 0; i < kPaletteBytes; ++i) {
    const Rgb& c = spec.palette[i / 3];
    const std::uint8_t value = i % 3 == 0 ? c.r : i % 3 == 1 ? c.g : c.b;
    f.Byte(fli ? value >> 2 : value);
  }
  const std::size_t end = f.Tell();
  f.Seek(at + 6);
  f.Word(1);  // one packet
  f.Seek(end);
  EndChunk(f, at, fli ? flic::kColor64 : flic::kColor256);
}

// Runs of 3 or more repeat a byte; literals gather up to 120 and more.
void PutByteRunLine(SeekFile& f, const std::uint8_t* line, int width) {
  const std::size_t count_at = f.Tell();
  f.Seek(count_at + 1);
  int packets = 0, x = 0, literal = 0, literal_at = 0;
  auto flush = [&] {
    ++packets;
    f.Byte(static_cast<std::uint8_t>((literal - 1) ^ 0xFF));
    f.Run(line + literal_at, literal);
    literal = 0;
  };
  while (x < width) {
    int run = 1;
    while (run < kMaxRun && x + run < width && line[x + run] == line[x]) ++run;
    if (run > 2) {
      if (literal > 0) flush();
      ++packets;
      f.Byte(static_cast<std::uint8_t>(run));
      f.Byte(line[x]);
      literal_at = x + run;
    } else {
      literal += run;
      if (literal > kMaxRun) {
        flush();
        literal_at = x + run;
      }
    }
    x += run;
  }
  if (literal > 0) flush();
  const std::size_t end = f.Tell();
  f.Seek(count_at);
  f.Byte(static_cast<std::uint8_t>(packets));
  f.Seek(end);
}

// A pixel of the new frame's buffer as GIMP reads it: a line's last pixel
// and one more, which is the next line's first or, past the picture, 0.
std::uint8_t At(const std::vector<std::uint8_t>& frame, std::size_t i) {
  return i < frame.size() ? frame[i] : 0;
}

// One changed line of FLI_LC: skips of unchanged pixels, runs of 3 or more,
// and literals that end before 4 unchanged pixels or 9 repeats.
void PutLineDelta(SeekFile& f, const std::vector<std::uint8_t>& old_frame,
                  const std::vector<std::uint8_t>& frame, std::size_t line_at, int width) {
  const std::size_t count_at = f.Tell();
  f.Seek(count_at + 1);
  auto same = [&](int x) { return x < width && frame[line_at + x] == old_frame[line_at + x]; };
  auto repeats = [&](int x, int by) {
    return x + by < width && frame[line_at + x + by] == At(frame, line_at + x);
  };
  int packets = 0, x = 0;
  while (x < width) {
    int skip = 0;
    while (skip < kMaxSkip && same(x)) ++x, ++skip;
    f.Byte(static_cast<std::uint8_t>(skip));
    int run = 1;
    while (run < kMaxRun && repeats(x, run)) ++run;
    ++packets;
    if (run > 2) {
      f.Byte(static_cast<std::uint8_t>((run - 1) ^ 0xFF));
      f.Byte(frame[line_at + x]);
      x += run;
      continue;
    }
    int literal = 0, unchanged = 0, repeat = 0;
    do {
      unchanged = 0;
      while (unchanged < 5 && same(x + literal + unchanged)) ++unchanged;
      repeat = 1;
      while (repeat < 10 && repeats(x + literal, repeat)) ++repeat;
      ++literal;
    } while (literal < kMaxRun && repeat < 9 && unchanged < 4 && x + literal < width);
    f.Byte(static_cast<std::uint8_t>(literal));
    for (int i = 0; i < literal; ++i) f.Byte(At(frame, line_at + x + i));  // may pass the line
    x += literal;
  }
  const std::size_t end = f.Tell();
  f.Seek(count_at);
  f.Byte(static_cast<std::uint8_t>(packets));
  f.Seek(end);
}

void PutDelta(SeekFile& f, const GimpFlicSpec& spec, const std::vector<std::uint8_t>& old_frame,
              const std::vector<std::uint8_t>& frame) {
  const std::size_t width = spec.width;
  auto changed = [&](int y) {
    return !std::equal(frame.begin() + y * width, frame.begin() + (y + 1) * width,
                       old_frame.begin() + y * width);
  };
  int first = 0;
  while (first < spec.height && !changed(first)) ++first;
  int lines = 0;
  if (first < spec.height) {
    int last = spec.height - 1;
    while (last > first && !changed(last)) --last;
    lines = last - first + 1;
  } else {
    first = 0;
  }
  const std::size_t at = f.Tell();
  f.Seek(at + 6);
  f.Word(first);
  f.Word(lines);
  for (int y = first; y < first + lines; ++y)
    PutLineDelta(f, old_frame, frame, y * width, spec.width);
  EndChunk(f, at, flic::kDeltaFli);
}

void PutFrame(SeekFile& f, const GimpFlicSpec& spec, std::size_t i, bool fli) {
  const std::size_t at = f.Tell();
  f.Seek(at + flic::kFrameHeaderSize);
  int chunks = 1;
  if (i == 0) {
    PutPalette(f, spec, fli);
    ++chunks;
    const std::size_t run_at = f.Tell();
    f.Seek(run_at + 6);
    for (int y = 0; y < spec.height; ++y) {
      PutByteRunLine(f, spec.frames[0].data() + static_cast<std::size_t>(y) * spec.width,
                     spec.width);
    }
    EndChunk(f, run_at, flic::kByteRun);
  } else {
    PutDelta(f, spec, spec.frames[i - 1], spec.frames[i]);
  }
  const std::size_t end = f.Tell();
  f.Seek(at);
  f.Long(static_cast<std::uint32_t>(end - at));
  f.Word(flic::kFrameChunk);
  f.Word(chunks);
  f.Seek(end);
}

}  // namespace

std::vector<std::uint8_t> EncodeGimpFlic(const GimpFlicSpec& spec) {
  const bool fli = spec.width == kFliWidth && spec.height == kFliHeight;
  SeekFile f;
  f.Seek(flic::kHeaderSize);
  std::size_t second_frame = 0;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    if (i == 1) second_frame = f.Tell();
    PutFrame(f, spec, i, fli);
  }
  const std::size_t size = f.Tell();
  f.Seek(0);
  f.Long(static_cast<std::uint32_t>(size));
  f.Word(fli ? flic::kFliMagic : flic::kFlcMagic);
  f.Word(static_cast<unsigned>(spec.frames.size()));
  f.Word(spec.width);
  f.Word(spec.height);
  f.Word(flic::kIndexedDepth);
  f.Word(kFlags);
  if (fli) {
    f.Word(kSpeedMs / kFliTicksPerMs);
  } else {
    f.Long(kSpeedMs);
    f.Seek(flic::kFirstFrameOffset);
    f.Long(flic::kHeaderSize);
    f.Long(static_cast<std::uint32_t>(second_frame));
  }
  return f.Written();
}

}  // namespace orlanvex::test
