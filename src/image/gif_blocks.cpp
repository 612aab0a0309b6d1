/*
 * Serialises GIF structures byte by byte. The Put functions only append to the caller's buffer and
 * keep no state, so the caller's order of calls is the file's order: the screen first, and a
 * graphic control before the image it applies to. SmallestCodeSize and TableSizeBits share one
 * padding rule, so the code size agrees with the colour table as written. SubBlocks instead
 * returns a new buffer, which the caller appends after the image's code size byte.
 */
#include "image/gif_blocks.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace orlanvex {
namespace {

constexpr std::size_t kMaxSubBlock = 255;
constexpr int kMaxTableSizeBits = 7;  // a table of 2 << 7 = 256 entries
constexpr std::uint8_t kColourResolution8Bits = 0x70;
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint8_t kInterlaced = 0x40;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kApplicationLabel = 0xFF;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kImageSeparator = 0x2C;

// Low byte first, as GIF stores its numbers; bits above the lowest 16 are dropped without an
// error.
void PutU16(GifBytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The size bits s of a table of 2 * 2^s entries that holds `entries` colours.
int TableSizeBits(std::size_t entries) {
  // Three colours give s = 1, a table of 4; none or one still gives s = 0, a table of 2. The cap
  // keeps s within the three bits the flags byte has for it.
  int bits = 0;
  while ((std::size_t{2} << bits) < entries && bits < kMaxTableSizeBits) ++bits;
  return bits;
}

void PutColourTable(GifBytes& out, std::span<const Rgb> table) {
  // The same s goes into the flags byte, from which a reader works out the table's length, so
  // exactly this many entries must follow. Entries past 256 are not written.
  const std::size_t padded = std::size_t{2} << TableSizeBits(table.size());
  for (std::size_t i = 0; i < padded; ++i) {
    const Rgb c = i < table.size() ? table[i] : Rgb{};
    out.insert(out.end(), {c.r, c.g, c.b});
  }
}

}  // namespace

void PutGifScreen(GifBytes& out, int width, int height, std::span<const Rgb> global_table) {
  constexpr std::string_view kSignature = "GIF89a";
  out.insert(out.end(), kSignature.begin(), kSignature.end());
  PutU16(out, width);
  PutU16(out, height);
  std::uint8_t flags = kColourResolution8Bits;
  if (!global_table.empty()) flags |= kHasColourTable | TableSizeBits(global_table.size());
  out.insert(out.end(), {flags, 0x00, 0x00});  // no background colour, square pixels
  if (!global_table.empty()) PutColourTable(out, global_table);
}

void PutLoopExtension(GifBytes& out) {
  constexpr std::string_view kId = "NETSCAPE2.0";
  out.insert(out.end(),
             {kExtensionIntroducer, kApplicationLabel, static_cast<std::uint8_t>(kId.size())});
  out.insert(out.end(), kId.begin(), kId.end());
  out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});  // loop count 0: forever
}

void PutGraphicControl(GifBytes& out, int delay_cs, std::optional<int> transparent_index) {
  // The 0x04 counts the bytes up to the terminator: flags, two of delay, and the index. The flag
  // is what tells a transparent index 0 from none, since both store 0 below.
  out.insert(out.end(), {kExtensionIntroducer, kGraphicControlLabel, 0x04,
                         transparent_index ? std::uint8_t{1} : std::uint8_t{0}});
  PutU16(out, delay_cs);
  out.push_back(static_cast<std::uint8_t>(transparent_index.value_or(0)));
  out.push_back(0x00);
}

void PutImageDescriptor(GifBytes& out, const GifImagePlace& place,
                        std::span<const Rgb> local_table) {
  out.push_back(kImageSeparator);
  PutU16(out, place.left);
  PutU16(out, place.top);
  PutU16(out, place.width);
  PutU16(out, place.height);
  std::uint8_t flags = place.interlaced ? kInterlaced : 0x00;
  if (!local_table.empty()) flags |= kHasColourTable | TableSizeBits(local_table.size());
  out.push_back(flags);
  if (!local_table.empty()) PutColourTable(out, local_table);
}

int SmallestCodeSize(std::span<const Rgb> active_table, std::span<const std::uint8_t> indices) {
  std::size_t needed =
      active_table.empty() ? 0 : std::size_t{2} << TableSizeBits(active_table.size());
  // An index may lie beyond the table: with 4 colours and an index of 9, needed rises from 4 to 10
  // and the result is 4 bits.
  for (std::uint8_t index : indices) needed = std::max<std::size_t>(needed, index + 1u);
  int bits = 2;
  while ((std::size_t{1} << bits) < needed) ++bits;
  return bits;
}

GifBytes SubBlocks(std::span<const std::uint8_t> data) {
  GifBytes blocks;
  // 600 bytes become blocks of 255, 255 and 90; empty data yields the terminator alone.
  for (std::size_t at = 0; at < data.size(); at += kMaxSubBlock) {
    const std::size_t length = std::min(kMaxSubBlock, data.size() - at);
    blocks.push_back(static_cast<std::uint8_t>(length));
    blocks.insert(blocks.end(), data.begin() + at, data.begin() + at + length);
  }
  blocks.push_back(0x00);
  return blocks;
}

}  // namespace orlanvex
