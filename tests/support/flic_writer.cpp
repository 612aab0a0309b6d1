#include "support/flic_writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/file_system.h"

namespace orlanvex::test {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Picture = std::vector<std::uint8_t>;

constexpr std::size_t kHeaderSize = 128;
constexpr std::uint16_t kFlcMagic = 0xAF12;
constexpr std::uint16_t kFrameMagic = 0xF1FA;
constexpr std::uint16_t kColor256 = 4;
constexpr std::uint16_t kDeltaFlc = 7;
constexpr std::uint16_t kByteRun = 15;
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

// A chunk: size, type, payload, padded to an even length (the size counts the pad).
void PutChunk(Bytes& out, std::uint16_t type, const Bytes& payload) {
  std::uint32_t size = 6 + payload.size();
  const bool pad = size % 2 != 0;
  PutLe32(out, size + (pad ? 1 : 0));
  PutLe16(out, type);
  out.insert(out.end(), payload.begin(), payload.end());
  if (pad) out.push_back(0);
}

Bytes Color256Payload(const Palette& palette) {
  Bytes out;
  PutLe16(out, 1);   // one packet
  out.push_back(0);  // skip no entries
  out.push_back(0);  // 0 stands for all 256
  for (const Rgb& c : palette) out.insert(out.end(), {c.r, c.g, c.b});
  return out;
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

// A frame chunk holding the given sub-chunks (possibly none: nothing changed).
void PutFrame(Bytes& out, const std::vector<std::pair<std::uint16_t, Bytes>>& chunks) {
  Bytes body;
  for (const auto& [type, payload] : chunks) PutChunk(body, type, payload);
  PutLe32(out, 16 + body.size());
  PutLe16(out, kFrameMagic);
  PutLe16(out, chunks.size());
  for (int i = 0; i < 4; ++i) PutLe16(out, 0);  // delay, reserved, width, height
  out.insert(out.end(), body.begin(), body.end());
}

void PutDeltaFrame(Bytes& out, const Picture& prev, const Picture& cur, int width, int height) {
  if (prev == cur) {
    PutFrame(out, {});
  } else {
    PutFrame(out, {{kDeltaFlc, DeltaFlcPayload(prev, cur, width, height)}});
  }
}

void CheckSpec(const FlicSpec& spec) {
  if (spec.width <= 0 || spec.height <= 0 || spec.width > 0xFFFF || spec.height > 0x3FFF ||
      spec.frames.empty() || spec.frames.size() > 0xFFFF) {
    throw std::invalid_argument("FlicSpec: bad size or frame count");
  }
  for (const Picture& frame : spec.frames) {
    if (frame.size() != static_cast<std::size_t>(spec.width) * spec.height) {
      throw std::invalid_argument("FlicSpec: a frame's pixel count differs from width * height");
    }
  }
}

Bytes Header(const FlicSpec& spec) {
  Bytes out;
  PutLe32(out, 0);  // file size, patched at the end
  PutLe16(out, kFlcMagic);
  PutLe16(out, spec.frames.size());
  PutLe16(out, spec.width);
  PutLe16(out, spec.height);
  PutLe16(out, 8);  // bits per pixel
  PutLe16(out, 3);  // flags: written and updated completely
  PutLe32(out, spec.speed_ms);
  out.resize(kHeaderSize, 0);  // creation data, aspect and frame offsets stay 0 until patched
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeFlic(const FlicSpec& spec) {
  CheckSpec(spec);
  Bytes out = Header(spec);
  constexpr std::size_t kFirstFrameOffset = 80, kSecondFrameOffset = 84;
  PatchLe32(out, kFirstFrameOffset, out.size());
  PutFrame(out, {{kColor256, Color256Payload(spec.palette)},
                 {kByteRun, ByteRunPayload(spec.frames[0], spec.width, spec.height)}});
  PatchLe32(out, kSecondFrameOffset, out.size());
  for (std::size_t i = 1; i < spec.frames.size(); ++i) {
    PutDeltaFrame(out, spec.frames[i - 1], spec.frames[i], spec.width, spec.height);
  }
  if (spec.ring_frame) {
    PutDeltaFrame(out, spec.frames.back(), spec.frames.front(), spec.width, spec.height);
  }
  PatchLe32(out, 0, out.size());
  return out;
}

void WriteFlicFile(const std::string& path, const FlicSpec& spec) {
  const Bytes bytes = EncodeFlic(spec);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

Palette UnitPalette() {
  Palette palette{};
  palette[0] = kPurple;
  palette[1] = {0, 4, 2};        // shadow: green, but below the near-black limit
  palette[2] = {0, 0, 0};        // outline
  palette[3] = {255, 255, 255};  // highlight
  palette[4] = {250, 251, 252};  // near white
  palette[5] = {255, 128, 255};  // purple family with green: background all the same
  palette[6] = {200, 0, 50};     // no green: background inside the figure
  const Rgb body[] = {{40, 120, 30}, {180, 140, 90}, {90, 90, 200},   {230, 200, 40}, {7, 8, 0},
                      {120, 60, 20}, {60, 160, 160}, {248, 247, 255}, {3, 3, 3}};
  for (std::size_t i = 0; i < std::size(body); ++i) palette[7 + i] = body[i];
  for (int i = 16; i < 256; ++i) {
    palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>((i * 7) & 0xFF)};
  }
  return palette;
}

namespace {

struct Canvas {
  int width, height;
  Picture& pixels;
  void Set(int x, int y, std::uint8_t index) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = index;
  }
  void Ellipse(int cx, int cy, int rx, int ry, std::uint8_t index) {
    for (int y = cy - ry; y <= cy + ry; ++y) {
      for (int x = cx - rx; x <= cx + rx; ++x) {
        const double dx = double(x - cx) / std::max(rx, 1), dy = double(y - cy) / std::max(ry, 1);
        if (dx * dx + dy * dy <= 1.0) Set(x, y, index);
      }
    }
  }
};

void DrawFigure(Canvas& canvas, int frame, int direction, int phase) {
  const int w = canvas.width, h = canvas.height;
  const int cx = w / 2 + ((direction % 3) - 1) * w / 10;
  const int cy = h / 2 + ((direction / 3) % 3 - 1) * h / 12;
  const int rx = std::max(w / 7, 2), ry = std::max(h / 4, 2);
  canvas.Ellipse(cx + 2, cy + ry, rx + 2, std::max(ry / 4, 1), 1);  // shadow on the ground
  canvas.Ellipse(cx, cy, rx + 1, ry + 1, 2);                        // outline
  canvas.Ellipse(cx, cy, rx, ry, 7 + direction % 9);                // body
  canvas.Ellipse(cx, cy - ry, std::max(rx / 2, 1), std::max(rx / 2, 1), 3 + phase % 2);  // head
  const double angle = 0.6 * phase + 0.8 * direction;  // a swinging arm
  for (int t = 0; t < rx + 3; ++t) {
    canvas.Set(cx + int(std::lround(t * std::cos(angle))),
               cy + int(std::lround(t * std::sin(angle))), t % 5 == 4 ? 5 : 6 + t % 3);
  }
  for (int bit = 0; bit < 8; ++bit) {  // the frame's own stamp, so no two frames are alike
    canvas.Set(cx - 4 + bit, cy + 1, (frame >> bit) & 1 ? 16 + (frame * 13) % 240 : 15);
  }
}

}  // namespace

std::vector<std::vector<std::uint8_t>> DrawUnitFrames(int width, int height, int frame_count) {
  const int block = std::max(frame_count / 8, 1);
  std::vector<Picture> frames;
  for (int f = 0; f < frame_count; ++f) {
    Picture pixels(static_cast<std::size_t>(width) * height, 0);
    Canvas canvas{width, height, pixels};
    DrawFigure(canvas, f, std::min(f / block, 7), f % block);
    frames.push_back(std::move(pixels));
  }
  return frames;
}

FlicSpec UnitFlic(int width, int height, int frame_count, bool ring_frame) {
  FlicSpec spec;
  spec.width = width;
  spec.height = height;
  spec.palette = UnitPalette();
  spec.frames = DrawUnitFrames(width, height, frame_count);
  spec.ring_frame = ring_frame;
  return spec;
}

}  // namespace orlanvex::test
