#include "support/flic_writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "image/flic_format.h"
#include "platform/file_system.h"

namespace orlanvex::test {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Picture = std::vector<std::uint8_t>;

using Chunks = std::vector<std::pair<std::uint16_t, Bytes>>;

constexpr int kMaxRun = 127;        // one signed count byte
constexpr int kMaxPixelSkip = 254;  // one skip byte, kept even so packets stay on pixel pairs

void PutLe16(Bytes& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void PutLe32(Bytes& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PatchLe32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = (value >> (8 * i)) & 0xFF;
}

void PatchLe16(Bytes& out, std::size_t at, std::uint16_t value) {
  out[at] = value & 0xFF;
  out[at + 1] = value >> 8;
}

// A chunk: size, type, payload, padded to an even length (the size counts the pad).
void PutChunk(Bytes& out, std::uint16_t type, const Bytes& payload) {
  std::uint32_t size = 6 + payload.size();
  const bool pad = size % 2 != 0;
  PutLe32(out, size + (pad ? 1 : 0));
  PutLe16(out, type);
  out.insert(out.end(), payload.begin(), payload.end());
  if (pad) out.push_back(0);
}

constexpr int kPaletteEntries = 256;

Rgb Stored(const FlicSpec& spec, Rgb c) {
  if (spec.format == FlicFormat::kFlc) return c;
  return {static_cast<std::uint8_t>(c.r >> 2), static_cast<std::uint8_t>(c.g >> 2),
          static_cast<std::uint8_t>(c.b >> 2)};
}

// A palette chunk with one packet per run of entries that differ from
// before (all of them when there is no before); nothing when none differs.
std::optional<std::pair<std::uint16_t, Bytes>> PaletteChunk(const FlicSpec& spec,
                                                            const Palette* before,
                                                            const Palette& palette) {
  Bytes out;
  PutLe16(out, 0);
  int packets = 0;
  int next = 0;  // the entry after the last one written
  for (int i = 0; i < kPaletteEntries;) {
    if (before != nullptr && Stored(spec, (*before)[i]) == Stored(spec, palette[i])) {
      ++i;
      continue;
    }
    int end = i + 1;
    while (end < kPaletteEntries &&
           (before == nullptr || !(Stored(spec, (*before)[end]) == Stored(spec, palette[end])))) {
      ++end;
    }
    out.push_back(static_cast<std::uint8_t>(i - next));
    out.push_back(static_cast<std::uint8_t>(end - i));  // 256 is written as 0
    for (int k = i; k < end; ++k) {
      const Rgb c = Stored(spec, palette[k]);
      out.insert(out.end(), {c.r, c.g, c.b});
    }
    ++packets;
    next = i = end;
  }
  if (packets == 0) return std::nullopt;
  out[0] = static_cast<std::uint8_t>(packets);
  const std::uint16_t type = spec.format == FlicFormat::kFlc ? flic::kColor256 : flic::kColor64;
  return std::pair{type, std::move(out)};
}

// One line of BYTE_RUN: a positive count repeats the next byte, a negative
// count copies that many literal bytes.
void PutByteRunLine(const std::uint8_t* row, int width, Bytes& out) {
  const std::size_t count_at = out.size();
  out.push_back(0);
  int packets = 0;
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < kMaxRun && row[x + run] == row[x]) ++run;
    if (run >= 3) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
    } else {
      const int start = x;
      while (x < width && x - start < kMaxRun &&
             !(x + 2 < width && row[x] == row[x + 1] && row[x] == row[x + 2])) {
        ++x;
      }
      out.push_back(static_cast<std::uint8_t>(-(x - start)));
      out.insert(out.end(), row + start, row + x);
    }
    ++packets;
  }
  out[count_at] = packets < 256 ? packets : 0;  // readers go by the width anyway
}

Bytes ByteRunPayload(const Picture& picture, int width, int height) {
  Bytes out;
  for (int y = 0; y < height; ++y) PutByteRunLine(picture.data() + y * width, width, out);
  return out;
}

bool PairEqual(const std::uint8_t* a, const std::uint8_t* b, int pair) {
  return a[2 * pair] == b[2 * pair] && a[2 * pair + 1] == b[2 * pair + 1];
}

// The packets of one DELTA_FLC line over pixel pairs: a skip byte, then a
// positive count of literal pairs or a negative count of one repeated pair.
int PutDeltaPackets(const std::uint8_t* prev, const std::uint8_t* cur, int pairs, Bytes& out) {
  int packets = 0;
  int skip = 0;
  int p = 0;
  while (p < pairs) {
    if (PairEqual(prev, cur, p)) {
      ++p;
      skip += 2;
      continue;
    }
    while (skip > kMaxPixelSkip) {  // an empty literal packet carries the surplus skip
      out.insert(out.end(), {kMaxPixelSkip, 0});
      skip -= kMaxPixelSkip;
      ++packets;
    }
    out.push_back(static_cast<std::uint8_t>(skip));
    skip = 0;
    int repeat = 1;
    while (p + repeat < pairs && repeat < kMaxRun && PairEqual(cur, cur + 2 * repeat, p) &&
           !PairEqual(prev, cur, p + repeat)) {
      ++repeat;
    }
    if (repeat >= 2) {
      out.push_back(static_cast<std::uint8_t>(-repeat));
      out.insert(out.end(), {cur[2 * p], cur[2 * p + 1]});
      p += repeat;
    } else {
      const int start = p;
      while (p < pairs && p - start < kMaxRun && !PairEqual(prev, cur, p) &&
             !(p > start && p + 1 < pairs && PairEqual(cur + 2, cur, p))) {
        ++p;
      }
      out.push_back(static_cast<std::uint8_t>(p - start));
      out.insert(out.end(), cur + 2 * start, cur + 2 * p);
    }
    ++packets;
  }
  return packets;
}

// DELTA_FLC: a count of coded lines, then per changed line an optional
// line-skip word, an optional last-pixel word (odd widths) and the packets.
Bytes DeltaFlcPayload(const Picture& prev, const Picture& cur, int width, int height) {
  Bytes out;
  PutLe16(out, 0);
  int coded_lines = 0;
  int line_skip = 0;
  const bool odd = width % 2 != 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* p = prev.data() + y * width;
    const std::uint8_t* c = cur.data() + y * width;
    if (std::equal(p, p + width, c)) {
      ++line_skip;
      continue;
    }
    if (line_skip > 0) PutLe16(out, static_cast<std::uint16_t>(-line_skip));
    line_skip = 0;
    if (odd && p[width - 1] != c[width - 1]) PutLe16(out, 0x8000 | c[width - 1]);
    const std::size_t count_at = out.size();
    PutLe16(out, 0);
    const int packets = PutDeltaPackets(p, c, width / 2, out);
    out[count_at] = packets & 0xFF;
    out[count_at + 1] = (packets >> 8) & 0xFF;
    ++coded_lines;
  }
  out[0] = coded_lines & 0xFF;
  out[1] = (coded_lines >> 8) & 0xFF;
  return out;
}

// The packets of one DELTA_FLI line: a skip byte, then a positive count of
// literal bytes or a negative count of one repeated byte.
int PutLineDeltaPackets(const std::uint8_t* prev, const std::uint8_t* cur, int width, Bytes& out) {
  int packets = 0;
  int skip = 0;
  for (int x = 0; x < width;) {
    if (prev[x] == cur[x]) {
      ++x;
      ++skip;
      continue;
    }
    for (; skip > 255; skip -= 255, ++packets)
      out.insert(out.end(), {255, 0});  // count 0: skip only
    out.push_back(static_cast<std::uint8_t>(skip));
    skip = 0;
    int repeat = 1;
    while (x + repeat < width && repeat < kMaxRun && cur[x + repeat] == cur[x]) ++repeat;
    if (repeat >= 3) {
      out.push_back(static_cast<std::uint8_t>(-repeat));
      out.push_back(cur[x]);
      x += repeat;
    } else {
      const int start = x;
      while (x < width && x - start < kMaxRun && prev[x] != cur[x]) ++x;
      out.push_back(static_cast<std::uint8_t>(x - start));
      out.insert(out.end(), cur + start, cur + x);
    }
    ++packets;
  }
  return packets;
}

// DELTA_FLI: the first changed line, the count of lines up to the last
// changed one, and for each a packet count byte and the packets.
Bytes DeltaFliPayload(const Picture& prev, const Picture& cur, int width, int height) {
  auto line_changed = [&](int y) {
    return !std::equal(prev.begin() + y * width, prev.begin() + (y + 1) * width,
                       cur.begin() + y * width);
  };
  int first = 0, last = height - 1;
  while (!line_changed(first)) ++first;
  while (!line_changed(last)) --last;
  Bytes out;
  PutLe16(out, first);
  PutLe16(out, last - first + 1);
  for (int y = first; y <= last; ++y) {
    const std::size_t count_at = out.size();
    out.push_back(0);
    const int packets = PutLineDeltaPackets(&prev[y * width], &cur[y * width], width, out);
    if (packets > 255) throw std::invalid_argument("FlicSpec: a FLI line needs over 255 packets");
    out[count_at] = static_cast<std::uint8_t>(packets);
  }
  return out;
}

std::pair<std::uint16_t, Bytes> DeltaChunk(const FlicSpec& spec, const Picture& prev,
                                           const Picture& cur) {
  if (spec.format == FlicFormat::kFli) {
    return {flic::kDeltaFli, DeltaFliPayload(prev, cur, spec.width, spec.height)};
  }
  return {flic::kDeltaFlc, DeltaFlcPayload(prev, cur, spec.width, spec.height)};
}

// A frame chunk holding the given sub-chunks (possibly none: nothing changed).
void PutFrame(Bytes& out, const Chunks& chunks) {
  Bytes body;
  for (const auto& [type, payload] : chunks) PutChunk(body, type, payload);
  PutLe32(out, flic::kFrameHeaderSize + body.size());
  PutLe16(out, flic::kFrameChunk);
  PutLe16(out, chunks.size());
  for (int i = 0; i < 4; ++i) PutLe16(out, 0);  // delay, reserved, width, height
  out.insert(out.end(), body.begin(), body.end());
}

// From frame `from` to frame `to`: the changed palette entries, then the delta.
void PutDeltaFrame(Bytes& out, const FlicSpec& spec, std::size_t from, std::size_t to) {
  Chunks chunks;
  if (auto palette = PaletteChunk(spec, &spec.PaletteOf(from), spec.PaletteOf(to))) {
    chunks.push_back(std::move(*palette));
  }
  if (spec.frames[from] != spec.frames[to]) {
    chunks.push_back(DeltaChunk(spec, spec.frames[from], spec.frames[to]));
  }
  PutFrame(out, chunks);
}

Bytes CopyPayload(const FlicSpec& spec, const Picture& picture) {
  if (!spec.copy_lines_padded) return picture;
  const std::size_t width = spec.width;
  const std::size_t stride = (width + 3) / 4 * 4;
  Bytes out;
  for (std::size_t at = 0; at < picture.size(); at += width) {
    out.insert(out.end(), picture.begin() + at, picture.begin() + at + width);
    out.resize(out.size() + stride - width, 0);
  }
  return out;
}

Chunks FirstFrameChunks(const FlicSpec& spec) {
  Chunks chunks;
  if (spec.postage_stamp) {
    Bytes stamp;
    for (int field : {1, 1, 1}) PutLe16(stamp, field);  // height, width, colour translation
    chunks.emplace_back(flic::kPostageStamp, stamp);
  }
  chunks.push_back(*PaletteChunk(spec, nullptr, spec.PaletteOf(0)));
  const Picture& picture = spec.frames[0];
  switch (spec.first_picture) {
    case FirstPicture::kByteRun:
      chunks.emplace_back(flic::kByteRun, ByteRunPayload(picture, spec.width, spec.height));
      break;
    case FirstPicture::kCopy:
      chunks.emplace_back(flic::kCopy, CopyPayload(spec, picture));
      break;
    case FirstPicture::kBlackThenDelta:
      chunks.emplace_back(flic::kBlack, Bytes{});
      const Picture black(picture.size(), 0);
      if (picture != black) chunks.push_back(DeltaChunk(spec, black, picture));
      break;
  }
  return chunks;
}

void CheckSpec(const FlicSpec& spec) {
  if (spec.width <= 0 || spec.height <= 0 || spec.width > 0xFFFF || spec.height > 0x3FFF ||
      spec.frames.empty() || spec.frames.size() > 0xFFFF) {
    throw std::invalid_argument("FlicSpec: bad size or frame count");
  }
  if (!spec.frame_palettes.empty() && spec.frame_palettes.size() != spec.frames.size()) {
    throw std::invalid_argument("FlicSpec: frame_palettes must hold one palette per frame");
  }
  if (spec.direction_rings &&
      (!spec.civ3 || spec.civ3->directions == 0 || spec.civ3->frames_per_direction == 0 ||
       spec.frames.size() !=
           std::size_t{spec.civ3->directions} * spec.civ3->frames_per_direction)) {
    throw std::invalid_argument("FlicSpec: direction rings need directions * frames per direction");
  }
  for (const Picture& frame : spec.frames) {
    if (frame.size() != static_cast<std::size_t>(spec.width) * spec.height) {
      throw std::invalid_argument("FlicSpec: a frame's pixel count differs from width * height");
    }
  }
}

Bytes Header(const FlicSpec& spec) {
  const std::uint16_t magic = spec.magic != 0                   ? spec.magic
                              : spec.format == FlicFormat::kFli ? flic::kFliMagic
                                                                : flic::kFlcMagic;
  Bytes out;
  PutLe32(out, 0);  // file size, patched at the end
  PutLe16(out, magic);
  PutLe16(out, spec.header_frames >= 0 ? spec.header_frames : spec.frames.size());
  PutLe16(out, spec.width);
  PutLe16(out, spec.height);
  PutLe16(out, flic::kIndexedDepth);
  PutLe16(out, 3);  // flags: written and updated completely
  PutLe32(out, spec.format == FlicFormat::kFli ? spec.speed_ms * flic::kFliTicksPerSecond / 1000
                                               : spec.speed_ms);
  out.resize(flic::kHeaderSize, 0);  // creation data, aspect and frame offsets stay 0 until patched
  if (const std::optional<Civ3Header>& civ3 = spec.civ3) {
    PatchLe16(out, flic::kCiv3MarkOffset, civ3->mark);
    PatchLe16(out, flic::kDirectionsOffset, civ3->directions);
    PatchLe16(out, flic::kFramesPerDirectionOffset, civ3->frames_per_direction);
    PatchLe16(out, flic::kCanvasXOffset, civ3->canvas_x);
    PatchLe16(out, flic::kCanvasYOffset, civ3->canvas_y);
    PatchLe16(out, flic::kCanvasWidthOffset, civ3->canvas_width);
    PatchLe16(out, flic::kCanvasHeightOffset, civ3->canvas_height);
    PatchLe16(out, flic::kDirectionMaskOffset, civ3->direction_mask);
  }
  return out;
}

// Frames 1 on, each a delta from the picture before it. With direction rings, each direction's
// frames end with a delta back to its first, which the next direction's first frame starts from.
void PutLaterFrames(Bytes& out, const FlicSpec& spec) {
  const std::size_t n = spec.frames.size();
  if (!spec.direction_rings) {
    for (std::size_t i = 1; i < n; ++i) PutDeltaFrame(out, spec, i - 1, i);
    return;
  }
  const std::size_t per_direction = spec.civ3->frames_per_direction;
  for (std::size_t first = 0; first < n; first += per_direction) {
    const std::size_t next = first + per_direction;
    for (std::size_t i = first + 1; i < next; ++i) PutDeltaFrame(out, spec, i - 1, i);
    PutDeltaFrame(out, spec, next - 1, first);
    if (next < n) PutDeltaFrame(out, spec, first, next);
  }
}

}  // namespace

const Palette& FlicSpec::PaletteOf(std::size_t frame) const {
  return frame_palettes.empty() ? palette : frame_palettes.at(frame);
}

std::vector<std::uint8_t> EncodeFlic(const FlicSpec& spec) {
  CheckSpec(spec);
  Bytes out = Header(spec);
  if (spec.prefix_chunk) PutChunk(out, flic::kPrefixChunk, Bytes(10, 0));
  PatchLe32(out, flic::kFirstFrameOffset, out.size());
  PutFrame(out, FirstFrameChunks(spec));
  PatchLe32(out, flic::kSecondFrameOffset, out.size());
  PutLaterFrames(out, spec);
  if (spec.ring_frame) PutDeltaFrame(out, spec, spec.frames.size() - 1, 0);
  PatchLe32(out, flic::kSizeOffset, out.size());
  return out;
}

Rgb FliColour(Rgb c) {
  auto widen = [](std::uint8_t v) { return static_cast<std::uint8_t>((v >> 2) << 2 | v >> 6); };
  return {widen(c.r), widen(c.g), widen(c.b)};
}

void WriteFlicFile(const std::string& path, const FlicSpec& spec) {
  const Bytes bytes = EncodeFlic(spec);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace orlanvex::test
