#include "image/gif_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/file_system.h"

namespace orlanvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;
constexpr std::size_t kMaxSubBlock = 255;

void PutU16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The size bits s of a table of 2 * 2^s entries that holds `entries` colours.
int TableSizeBits(std::size_t entries) {
  int bits = 0;
  while ((std::size_t{2} << bits) < entries && bits < 7) ++bits;
  return bits;
}

void PutColourTable(Bytes& out, const std::vector<Rgb>& table) {
  const std::size_t padded = std::size_t{2} << TableSizeBits(table.size());
  for (std::size_t i = 0; i < padded; ++i) {
    const Rgb c = i < table.size() ? table[i] : Rgb{};
    out.insert(out.end(), {c.r, c.g, c.b});
  }
}

// Packs variable-width codes least significant bit first, as GIF stores them.
class CodeWriter {
 public:
  void Put(int code, int bits) {
    buffer_ |= static_cast<std::uint32_t>(code) << filled_;
    filled_ += bits;
    while (filled_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  Bytes Finish() {
    if (filled_ > 0) bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    buffer_ = 0;
    filled_ = 0;
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
  std::uint32_t buffer_ = 0;
  int filled_ = 0;
};

// A plain GIF LZW encoder: the code width grows as the decoder's does, and a
// clear code restarts the table when it is full.
Bytes LzwEncode(const std::vector<std::uint8_t>& pixels, int min_code_size) {
  const int clear = 1 << min_code_size;
  const int end = clear + 1;
  // child[prefix * 256 + byte]: the code of prefix + byte, 0 when not in the table.
  std::vector<std::uint16_t> child(static_cast<std::size_t>(kMaxCodes) * 256, 0);
  CodeWriter writer;
  int bits = min_code_size + 1;
  int next = end + 1;
  auto restart = [&] {
    writer.Put(clear, bits);
    std::fill(child.begin(), child.end(), 0);
    bits = min_code_size + 1;
    next = end + 1;
  };
  // The decoder counts one table slot per code it reads, so the width grows
  // with every emitted code, also the last one before the end code.
  auto count_code = [&] {
    if (next < kMaxCodes) {
      if (next == (1 << bits) && bits < kMaxCodeBits) ++bits;
    }
  };
  restart();
  int prefix = -1;
  for (std::uint8_t pixel : pixels) {
    if (pixel >= clear) throw std::invalid_argument("GIF writer: index beyond the code size");
    if (prefix < 0) {
      prefix = pixel;
      continue;
    }
    const std::size_t slot = static_cast<std::size_t>(prefix) * 256 + pixel;
    if (child[slot] != 0) {
      prefix = child[slot];
      continue;
    }
    writer.Put(prefix, bits);
    if (next < kMaxCodes) {
      count_code();
      child[slot] = static_cast<std::uint16_t>(next++);
    }
    if (next == kMaxCodes) restart();
    prefix = pixel;
  }
  if (prefix >= 0) {
    writer.Put(prefix, bits);
    count_code();
  }
  writer.Put(end, bits);
  return writer.Finish();
}

std::vector<std::uint8_t> InterlacedOrder(const std::vector<std::uint8_t>& pixels, int width,
                                          int height) {
  std::vector<std::uint8_t> out;
  out.reserve(pixels.size());
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) {
      const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
      out.insert(out.end(), row, row + width);
    }
  }
  return out;
}

int DefaultMinCodeSize(const GifFrameSpec& frame, const std::vector<Rgb>& global_table) {
  const std::vector<Rgb>& table = frame.local_table.empty() ? global_table : frame.local_table;
  std::size_t needed = table.empty() ? 0 : std::size_t{2} << TableSizeBits(table.size());
  for (std::uint8_t index : frame.indices) needed = std::max<std::size_t>(needed, index + 1u);
  int bits = 2;
  while ((std::size_t{1} << bits) < needed) ++bits;
  return bits;
}

void PutGraphicControl(Bytes& out, const GifFrameSpec& frame) {
  out.insert(out.end(),
             {0x21, 0xF9, 0x04, frame.transparent_index ? std::uint8_t{1} : std::uint8_t{0}});
  PutU16(out, frame.delay_cs.value_or(0));
  out.push_back(static_cast<std::uint8_t>(frame.transparent_index.value_or(0)));
  out.push_back(0x00);
}

void PutNetscapeLoop(Bytes& out) {
  const std::string id = "NETSCAPE2.0";
  out.insert(out.end(), {0x21, 0xFF, 0x0B});
  out.insert(out.end(), id.begin(), id.end());
  out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
}

void PutComment(Bytes& out) {
  const std::string text = "made by the test writer";
  out.insert(out.end(), {0x21, 0xFE, static_cast<std::uint8_t>(text.size())});
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0x00);
}

// Cuts the compressed data into sub-blocks; returns false when the frame's
// cut_data_after ended the data (and so the file) early.
bool PutImageData(Bytes& out, const Bytes& data, const GifFrameSpec& frame) {
  Bytes blocks;
  for (std::size_t at = 0; at < data.size(); at += kMaxSubBlock) {
    const std::size_t length = std::min(kMaxSubBlock, data.size() - at);
    blocks.push_back(static_cast<std::uint8_t>(length));
    blocks.insert(blocks.end(), data.begin() + at, data.begin() + at + length);
  }
  blocks.push_back(0x00);
  if (frame.cut_data_after && *frame.cut_data_after < blocks.size()) {
    out.insert(out.end(), blocks.begin(), blocks.begin() + *frame.cut_data_after);
    return false;
  }
  out.insert(out.end(), blocks.begin(), blocks.end());
  return true;
}

bool PutFrame(Bytes& out, const GifFrameSpec& frame, const GifSpec& spec) {
  if (frame.transparent_index || frame.delay_cs) PutGraphicControl(out, frame);
  out.push_back(0x2C);
  PutU16(out, frame.left);
  PutU16(out, frame.top);
  PutU16(out, frame.width);
  PutU16(out, frame.height);
  std::uint8_t flags = frame.interlaced ? 0x40 : 0x00;
  if (!frame.local_table.empty()) flags |= 0x80 | TableSizeBits(frame.local_table.size());
  out.push_back(flags);
  if (!frame.local_table.empty()) PutColourTable(out, frame.local_table);

  const int width = frame.width == 0 || frame.height == 0 ? spec.screen_width : frame.width;
  const int height = frame.width == 0 || frame.height == 0 ? spec.screen_height : frame.height;
  std::vector<std::uint8_t> pixels = frame.indices;
  if (frame.interlaced && pixels.size() == static_cast<std::size_t>(width) * height) {
    pixels = InterlacedOrder(pixels, width, height);
  }
  if (frame.encode_only && *frame.encode_only < pixels.size()) pixels.resize(*frame.encode_only);
  const int min_code_size =
      frame.min_code_size.value_or(DefaultMinCodeSize(frame, spec.global_table));
  out.push_back(static_cast<std::uint8_t>(min_code_size));
  return PutImageData(out, LzwEncode(pixels, min_code_size), frame);
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const GifSpec& spec) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  PutU16(out, spec.screen_width);
  PutU16(out, spec.screen_height);
  std::uint8_t flags = 0x70;  // 8 bits of colour resolution
  if (!spec.global_table.empty()) flags |= 0x80 | TableSizeBits(spec.global_table.size());
  out.insert(out.end(), {flags, 0x00, 0x00});
  if (!spec.global_table.empty()) PutColourTable(out, spec.global_table);
  if (spec.netscape_loop) PutNetscapeLoop(out);
  for (const GifFrameSpec& frame : spec.frames) {
    if (!PutFrame(out, frame, spec)) return out;
  }
  if (spec.comment_after_last_image) PutComment(out);
  if (spec.trailer) out.push_back(0x3B);
  return out;
}

void WriteGifFile(const std::string& path, const GifSpec& spec) {
  const Bytes bytes = EncodeGif(spec);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

GifFrameSpec SolidFrame(int width, int height, std::uint8_t index, std::vector<Rgb> local_table) {
  GifFrameSpec frame;
  frame.width = width;
  frame.height = height;
  frame.indices.assign(static_cast<std::size_t>(width) * height, index);
  frame.local_table = std::move(local_table);
  return frame;
}

}  // namespace orlanvex
