/*
 * Builds FLIC files in memory for tests, down to the chunk headers. AssembleFlic turns a layout of
 * frames and chunks into a whole file, with sizes computed from what was really appended.
 * Depth16Flic and Depth8Twin draw the same moving green bar on purple, one as 16-bit pixels
 * through AssembleFlic, the other as palette indices through EncodeFlic, so the two can be
 * compared.
 */
#include "support/flic_bytes.h"

#include "image/flic_format.h"
#include "support/flic_writer.h"

namespace orlanvex::test {

namespace {

void PutLong(FlicBytes& out, std::uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

void PutChunk(FlicBytes& out, const FlicChunk& chunk) {
  const bool pad = chunk.payload.size() % 2 != 0;
  // The size counts the header and the pad byte as well: a 5-byte payload after the 6-byte header
  // gives 12.
  PutLong(out, flic::kChunkHeaderSize + chunk.payload.size() + (pad ? 1 : 0));
  PutWord(out, chunk.type);
  out.insert(out.end(), chunk.payload.begin(), chunk.payload.end());
  if (pad) out.push_back(0);
}

constexpr unsigned kPurple555 = 0x7C1F;  // 31, 0, 31: 255, 0, 255 widened
constexpr unsigned kGreen555 = 0x03E0;   // 0, 31, 0: 0, 255, 0 widened

// The bar is two columns wide, moves one to the right each frame and wraps: at width 8, frame 7
// covers columns 7 and 0.
bool OnBar(int x, int frame, int width) {
  return x == frame % width || x == (frame + 1) % width;
}

}  // namespace

FlicBytes Depth16Flic(int width, int height, int frames) {
  FlicLayout layout;
  layout.width = width;
  layout.height = height;
  layout.depth = 16;
  layout.speed = 70;
  for (int f = 0; f < frames; ++f) {
    FlicChunk copy{flic::kCopy, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        PutWord(copy.payload, OnBar(x, f, width) ? kGreen555 : kPurple555);
    }
    layout.frames.push_back({copy});
  }
  return AssembleFlic(layout);
}

FlicBytes Depth8Twin(int width, int height, int frames) {
  return EncodeFlic(Depth8TwinSpec(width, height, frames));
}

FlicSpec Depth8TwinSpec(int width, int height, int frames) {
  FlicSpec spec;
  spec.width = width;
  spec.height = height;
  // The widened forms of kPurple555 and kGreen555, so both twins name the same colours.
  spec.palette[0] = {255, 0, 255};
  spec.palette[1] = {0, 255, 0};
  for (int f = 0; f < frames; ++f) {
    std::vector<std::uint8_t>& frame = spec.frames.emplace_back();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) frame.push_back(OnBar(x, f, width) ? 1 : 0);
    }
  }
  return spec;
}

// Keeps the low 16 bits and drops the rest, low byte first; PutLong relies on this order.
void PutWord(FlicBytes& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

FlicBytes Words(std::initializer_list<unsigned> values) {
  FlicBytes out;
  for (unsigned value : values) PutWord(out, value);
  return out;
}

FlicBytes Join(std::initializer_list<FlicBytes> parts) {
  FlicBytes out;
  for (const FlicBytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

FlicBytes AssembleFlic(const FlicLayout& layout) {
  FlicBytes out;
  // Holds the place of the file size, which is known only after the last frame; the loop at the
  // end fills it in.
  PutLong(out, 0);
  PutWord(out, layout.magic);
  // A negative header_frames means the real count; any other value is written as it is, even if it
  // disagrees with frames.
  PutWord(out, layout.header_frames >= 0 ? layout.header_frames : layout.frames.size());
  PutWord(out, layout.width);
  PutWord(out, layout.height);
  PutWord(out, layout.depth);
  PutWord(out, 3);
  if (layout.magic == flic::kFliMagic) {
    PutWord(out, layout.speed);
  } else {
    PutLong(out, layout.speed);
  }
  // Zeroes the rest of the header, so that what follows starts exactly at kHeaderSize.
  out.resize(flic::kHeaderSize, 0);
  if (layout.prefix_chunk) PutChunk(out, {flic::kPrefixChunk, FlicBytes(10, 0)});
  for (const std::vector<FlicChunk>& chunks : layout.frames) {
    // The body is put together first because the frame header before it states its size.
    FlicBytes body;
    for (const FlicChunk& chunk : chunks) PutChunk(body, chunk);
    PutLong(out, flic::kFrameHeaderSize + body.size());
    PutWord(out, flic::kFrameChunk);
    // Zero stands for the real count, so a layout cannot state zero sub-chunks for a frame that
    // has some.
    PutWord(out, layout.stated_sub_chunks != 0 ? layout.stated_sub_chunks : chunks.size());
    for (int i = 0; i < 4; ++i) PutWord(out, 0);
    out.insert(out.end(), body.begin(), body.end());
  }
  const std::uint32_t size = out.size();
  for (int i = 0; i < 4; ++i) out[i] = (size >> (8 * i)) & 0xFF;
  return out;
}

FlicChunk DistinctPalette() {
  FlicChunk chunk{flic::kColor256, {1, 0, 0, 0}};  // one packet: skip 0, count 0 = 256
  for (int i = 0; i < 256; ++i) {
    // Red alone makes each entry distinct; green wraps past 255, so entry 100 is 100, 44, 155.
    chunk.payload.insert(chunk.payload.end(),
                         {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(3 * i),
                          static_cast<std::uint8_t>(255 - i)});
  }
  return chunk;
}

}  // namespace orlanvex::test
