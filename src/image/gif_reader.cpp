// When each reader error is raised:
//   "Invalid GIF signature"   the file's first bytes are not "GIF" (the version
//                             after it is not checked).
//   "Premature end of data"   the file ends inside the header, the logical
//                             screen, a colour table, an image descriptor or an
//                             extension block (including its sub-blocks). An end
//                             inside an image's compressed data is no error: the
//                             frame keeps what was decoded.
//   "Invalid GIF data"        an image's LZW minimum code size is outside 1..8,
//                             or a code refers beyond the next free table entry.
//   "Circular decoder table entry"
//                             the code of the next free entry comes first after a
//                             clear code (or first of all): that entry is the
//                             previous string plus its own first pixel, and with
//                             no previous string it would be defined by itself.
//   "Unknown extension type"  an extension introducer (0x21) is followed by a
//                             label other than graphic control (0xF9), comment
//                             (0xFE), plain text (0x01) or application (0xFF).
//   "Unsupported Application Extension block size"
//                             an application extension whose first sub-block
//                             (identifier and authentication code) is not 11 bytes.
//   "No global or local color table defined"
//                             from GifFrame::Bitmap(), never at load: the frame
//                             has no local table, the file no global one and
//                             frame 0 no local one.
//   "GIF frame too large"     a frame, or all frames together, would decode to
//                             more than kMaxGifDecodedBytes pixels.
#include "image/gif_reader.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "image/byte_reader.h"
#include "image/gif_lzw.h"
#include "platform/file_system.h"

namespace orlanvex {
namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kCommentLabel = 0xFE;
constexpr std::uint8_t kPlainTextLabel = 0x01;
constexpr std::uint8_t kApplicationLabel = 0xFF;
constexpr std::size_t kApplicationBlockSize = 11;
constexpr std::size_t kScreenDescriptorSize = 7;
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint8_t kInterlaced = 0x40;
constexpr std::uint8_t kTableSizeBits = 0x07;
constexpr std::uint8_t kHasTransparency = 0x01;
// A file bigger than everything it may decode to is refused unread.
constexpr std::size_t kMaxGifFileBytes = kMaxGifDecodedBytes;

constexpr char kSignature[] = "GIF";
constexpr char kInvalidSignature[] = "Invalid GIF signature";
constexpr char kPrematureEnd[] = "Premature end of data";
constexpr char kInvalidData[] = "Invalid GIF data";
constexpr char kCircularEntry[] = "Circular decoder table entry";
constexpr char kUnknownExtension[] = "Unknown extension type";
constexpr char kBadApplicationSize[] = "Unsupported Application Extension block size";
constexpr char kNoColourTable[] = "No global or local color table defined";
constexpr char kFrameTooLarge[] = "GIF frame too large";
constexpr char kNoImage[] = "GIF frame has no image";

// Puts an interlaced image's rows, stored pass by pass, in display order. It
// works in place, one row held aside: a second copy of the frame would let
// the reader use twice the memory its size limit allows.
void Deinterlace(std::span<std::uint8_t> pixels, int width, int height) {
  if (pixels.empty()) return;  // a 0 x n frame has no rows to move
  constexpr int kFirstRow[] = {0, 4, 2, 1};
  constexpr int kRowStep[] = {8, 8, 4, 2};
  std::vector<int> stored_at(height);  // where display row y stands in stored order
  int stored = 0;
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kFirstRow[pass]; y < height; y += kRowStep[pass]) stored_at[y] = stored++;
  }
  const std::size_t row_bytes = static_cast<std::size_t>(width);
  auto row = [&](int at) { return pixels.data() + at * row_bytes; };
  // Follows each cycle of the permutation: every row is moved once.
  std::vector<std::uint8_t> held(row_bytes);
  std::vector<bool> placed(height, false);
  for (int start = 0; start < height; ++start) {
    if (placed[start]) continue;
    std::memcpy(held.data(), row(start), row_bytes);
    int y = start;
    for (; stored_at[y] != start; y = stored_at[y]) {
      std::memcpy(row(y), row(stored_at[y]), row_bytes);
      placed[y] = true;
    }
    std::memcpy(row(y), held.data(), row_bytes);
    placed[y] = true;
  }
}

}  // namespace

// Walks a GIF's blocks in file order and builds GifImage's frame list.
class GifDecoder {
 public:
  GifDecoder(std::span<const std::uint8_t> data, std::string source, std::size_t max_decoded_bytes);
  GifImage Decode();

 private:
  // What the graphic control extension before an image says about it.
  struct GraphicControl {
    bool has_transparency = false;  // bit 0 of the flags byte
    std::uint8_t transparent_index = 0;
  };

  struct State {
    std::span<const std::uint8_t> data;  // the whole file
    ByteReader in{data};                 // at the next byte to read
    std::string source;                  // the file name for error texts
    std::size_t max_decoded_bytes = 0;   // the limit on all frames' pixels together
    std::size_t decoded_bytes = 0;       // the pixels of the frames so far
    int screen_width = 0;                // the logical screen, for frames stored with size 0
    int screen_height = 0;
    std::optional<std::vector<Rgb>> global_table;       // when the screen announces one
    std::optional<std::vector<Rgb>> first_frame_table;  // frame 0's local table, if any
    GraphicControl control;                // from the latest extension since the last image
    bool extensions_pending = false;       // extension blocks read since the last image
    std::vector<std::uint8_t> image_data;  // one image's compressed data, sub-blocks joined
    GifImage image;                        // the frame list being built
  };

  enum class Next { kContinue, kStop };

  [[noreturn]] void Fail(const char* reason) const;
  std::span<const std::uint8_t> Take(std::size_t count) { return s_.in.Take(count); }
  std::uint8_t TakeByte() { return s_.in.U8(); }
  int TakeU16() { return s_.in.U16(); }
  std::vector<Rgb> TakeColourTable(int size_bits);
  void SkipSubBlocks();

  void DecodeBlocks();
  void ReadHeader();
  Next ReadBlock();
  void ReadExtension();
  void ReadGraphicControl();
  void ReadApplication();
  void ReadImage();
  bool GatherImageData();
  void DecodeImageData(GifFrame& frame, int min_code_size, bool has_data);
  void CheckFrameSize(int width, int height);
  void FinishTrailingExtensions();

  State s_;
};

GifError::GifError(const std::string& source, const std::string& reason)
    : Error(source + ": " + reason), reason_(reason) {}

const Surface8& GifFrame::Bitmap() const {
  if (!has_image_) throw GifError(source_, kNoImage);
  if (!has_colour_table_) throw GifError(source_, kNoColourTable);
  return bitmap_;
}

GifImage GifImage::LoadFromFile(const std::string& path_utf8) {
  const WholeFile file = ReadWholeFile(path_utf8, kMaxGifFileBytes);
  if (!file.error.empty()) throw GifError(path_utf8, file.error);
  return GifDecoder(file.bytes, path_utf8, kMaxGifDecodedBytes).Decode();
}

GifImage GifImage::LoadFromMemory(std::span<const std::uint8_t> data,
                                  const std::string& source_name, std::size_t max_decoded_bytes) {
  return GifDecoder(data, source_name, max_decoded_bytes).Decode();
}

GifDecoder::GifDecoder(std::span<const std::uint8_t> data, std::string source,
                       std::size_t max_decoded_bytes) {
  s_.data = data;
  s_.in = ByteReader(data);
  s_.source = std::move(source);
  s_.max_decoded_bytes = max_decoded_bytes;
}

GifImage GifDecoder::Decode() {
  try {
    DecodeBlocks();
  } catch (const ShortData&) {
    Fail(kPrematureEnd);
  }
  return std::move(s_.image);
}

void GifDecoder::DecodeBlocks() {
  ReadHeader();
  while (ReadBlock() == Next::kContinue) {
  }
  FinishTrailingExtensions();
}

void GifDecoder::Fail(const char* reason) const {
  throw GifError(s_.source, reason);
}

std::vector<Rgb> GifDecoder::TakeColourTable(int size_bits) {
  const std::size_t entries = std::size_t{2} << size_bits;
  const auto bytes = Take(3 * entries);
  std::vector<Rgb> table(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    table[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  }
  return table;
}

// Skips data sub-blocks up to and including the zero-length terminator.
void GifDecoder::SkipSubBlocks() {
  for (std::uint8_t length = TakeByte(); length != 0; length = TakeByte()) Take(length);
}

void GifDecoder::ReadHeader() {
  // A file too short for the signature is cut off if what it has matches.
  const std::size_t signature_bytes = std::min<std::size_t>(3, s_.data.size());
  if (!std::equal(s_.data.begin(), s_.data.begin() + signature_bytes, kSignature)) {
    Fail(kInvalidSignature);
  }
  Take(6);  // "GIF" and the version, which is not checked
  const auto screen = Take(kScreenDescriptorSize);
  s_.screen_width = screen[0] | (screen[1] << 8);
  s_.screen_height = screen[2] | (screen[3] << 8);
  const std::uint8_t flags = screen[4];
  if (flags & kHasColourTable) s_.global_table = TakeColourTable(flags & kTableSizeBits);
}

// The one place that tells the blocks apart. The trailer, a zero byte, any
// other unknown introducer and the end of the file all end the reading.
GifDecoder::Next GifDecoder::ReadBlock() {
  if (s_.in.Remaining() == 0) return Next::kStop;
  switch (s_.in.U8()) {
    case kExtensionIntroducer:
      ReadExtension();
      return Next::kContinue;
    case kImageSeparator:
      ReadImage();
      return Next::kContinue;
    default:
      return Next::kStop;
  }
}

void GifDecoder::ReadExtension() {
  switch (TakeByte()) {
    case kGraphicControlLabel:
      ReadGraphicControl();
      break;
    case kApplicationLabel:
      ReadApplication();
      break;
    case kCommentLabel:
    case kPlainTextLabel:
      SkipSubBlocks();
      break;
    default:
      Fail(kUnknownExtension);
  }
  s_.extensions_pending = true;
}

// Only the transparency flag and index matter here: they fill the pixels that
// the next image's data does not reach. Delay and disposal are not read.
void GifDecoder::ReadGraphicControl() {
  const std::uint8_t length = TakeByte();
  if (length == 0) return;
  const auto body = Take(length);
  if (length >= 4) {
    s_.control.has_transparency = (body[0] & kHasTransparency) != 0;
    s_.control.transparent_index = body[3];
  }
  SkipSubBlocks();
}

void GifDecoder::ReadApplication() {
  if (TakeByte() != kApplicationBlockSize) Fail(kBadApplicationSize);
  Take(kApplicationBlockSize);
  SkipSubBlocks();
}

void GifDecoder::ReadImage() {
  Take(4);  // left and top play no part
  const int stored_width = TakeU16();
  const int stored_height = TakeU16();
  const std::uint8_t flags = TakeByte();
  std::optional<std::vector<Rgb>> local_table;
  if (flags & kHasColourTable) local_table = TakeColourTable(flags & kTableSizeBits);

  GifFrame frame;
  frame.has_image_ = true;
  frame.source_ = s_.source;
  const bool stored_empty = stored_width == 0 || stored_height == 0;
  frame.width_ = stored_empty ? s_.screen_width : stored_width;
  frame.height_ = stored_empty ? s_.screen_height : stored_height;
  frame.interlaced_ = (flags & kInterlaced) != 0;
  CheckFrameSize(frame.width_, frame.height_);

  if (s_.image.frames_.empty()) s_.first_frame_table = local_table;
  const std::optional<std::vector<Rgb>>& active = local_table       ? local_table
                                                  : s_.global_table ? s_.global_table
                                                                    : s_.first_frame_table;
  frame.has_colour_table_ = active.has_value();
  if (active) std::copy(active->begin(), active->end(), frame.bitmap_.Colours().begin());

  // The data may be cut off even before its code size byte; then the frame
  // holds nothing but the fill.
  const bool has_code_size = s_.in.Remaining() > 0;
  const int min_code_size = has_code_size ? s_.in.U8() : 0;
  if (has_code_size) GatherImageData();  // a cut inside the data is no error
  DecodeImageData(frame, min_code_size, has_code_size);

  s_.image.frames_.push_back(std::move(frame));
  s_.control = {};
  s_.extensions_pending = false;
}

// Joins the image's data sub-blocks. False when the file ends inside them.
bool GifDecoder::GatherImageData() {
  s_.image_data.clear();
  while (s_.in.Remaining() > 0) {
    const std::size_t length = s_.in.U8();
    if (length == 0) return true;
    const std::size_t available = std::min(length, s_.in.Remaining());
    const auto block = s_.in.Take(available);
    s_.image_data.insert(s_.image_data.end(), block.begin(), block.end());
    if (available < length) return false;
  }
  return false;
}

void GifDecoder::DecodeImageData(GifFrame& frame, int min_code_size, bool has_data) {
  const std::uint8_t fill = s_.control.has_transparency ? s_.control.transparent_index : 0;
  Surface8& bitmap = frame.bitmap_;
  bitmap.SetSize(frame.width_, frame.height_);
  bitmap.Clear(fill);
  if (!has_data) return;

  const LzwResult result = DecodeLzw(s_.image_data, min_code_size, bitmap.Pixels());
  if (result.status == LzwStatus::kSelfReference) Fail(kCircularEntry);
  if (result.status != LzwStatus::kOk) Fail(kInvalidData);
  if (frame.interlaced_) Deinterlace(bitmap.Pixels(), frame.width_, frame.height_);
}

void GifDecoder::CheckFrameSize(int width, int height) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels > s_.max_decoded_bytes - s_.decoded_bytes) Fail(kFrameTooLarge);
  s_.decoded_bytes += pixels;
}

// Extension blocks after the last image still make an item, one without image.
void GifDecoder::FinishTrailingExtensions() {
  if (!s_.extensions_pending) return;
  GifFrame trailing;
  trailing.source_ = s_.source;
  s_.image.frames_.push_back(std::move(trailing));
  s_.extensions_pending = false;
}

}  // namespace orlanvex
