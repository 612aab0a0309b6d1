#include "image/png_writer.h"

#include <isa-l/igzip_lib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/error.h"

namespace orlanvex {

namespace {

// ISA-L's level 1 deflated a pack's sheet five times as fast as libdeflate's
// fastest level (1.2 ms against 6.4 ms for 5.3 MB of indices) into a file a
// quarter larger; its level 0 was no faster and larger still.
constexpr int kCompressionLevel = 1;
constexpr std::size_t kStreamRoomStep = 64 * 1024;
constexpr std::size_t kStreamPiece = std::size_t{1} << 30;
// No filter: a sheet is flat colour, which deflate finds as it is. "sub" on
// RGB rows made the compression no faster and only the rare RGB sheet smaller.
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kOpaque = 0xFF;
const auto* const kIdat = reinterpret_cast<png_const_bytep>("IDAT");
const auto* const kIend = reinterpret_cast<png_const_bytep>("IEND");

int PngColourType(PngColour colour) {
  switch (colour) {
    case PngColour::kIndexed:
      return PNG_COLOR_TYPE_PALETTE;
    case PngColour::kRgb:
      return PNG_COLOR_TYPE_RGB;
    case PngColour::kRgba:
      break;
  }
  return PNG_COLOR_TYPE_RGB_ALPHA;
}

// libpng reports an error by a long jump back to the setjmp of the call that
// made it; the call into libpng sits in a function of its own that sets it
// and holds no object with a destructor, and the jump becomes an Error.
struct PngFile {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> bytes;  // what libpng has written so far
  std::string error;                // libpng's reason, kept for the jump

  PngFile() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, &OnError, &OnWarning);
    if (png != nullptr) info = png_create_info_struct(png);
    if (info == nullptr) throw Error("libpng could not start an encoder | libpng nespustil kodér");
    png_set_write_fn(png, this, &OnWrite, &OnFlush);
  }
  ~PngFile() { png_destroy_write_struct(&png, &info); }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  static void OnError(png_structp png, png_const_charp message) {
    static_cast<PngFile*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* file = static_cast<PngFile*>(png_get_io_ptr(png));
    try {
      file->bytes.insert(file->bytes.end(), data, data + size);
    } catch (const std::exception&) {
      png_error(png, "out of memory | nedostatek paměti");
    }
  }
  static void OnFlush(png_structp) {}
};

// The signature, the header, the palette of an indexed picture, the image
// data as one chunk, and the end.
bool LayOut(PngFile& file, const PngFormat& format, const std::vector<png_color>& palette,
            const std::vector<std::uint8_t>& stream) {
  png_structp png = file.png;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, file.info, static_cast<png_uint_32>(format.width),
               static_cast<png_uint_32>(format.height), 8, PngColourType(format.colour),
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (format.colour == PngColour::kIndexed) {
    png_set_PLTE(png, file.info, palette.data(), static_cast<int>(palette.size()));
  }
  png_write_info(png, file.info);
  png_write_chunk(png, kIdat, stream.data(), stream.size());
  png_write_chunk(png, kIend, nullptr, 0);
  return true;
}

}  // namespace

PngColour PngSamplesOf(std::span<const std::span<const Argb>> parts) {
  Argb all = kOpaqueBlack;  // the alpha bits every pixel has
  for (const auto& part : parts) {
    for (const Argb c : part) all &= c;
  }
  return AlphaOf(all) == kOpaque ? PngColour::kRgb : PngColour::kRgba;
}

std::size_t PngRowBytes(const PngFormat& format) {
  const std::size_t per_pixel = format.colour == PngColour::kIndexed ? 1
                                : format.colour == PngColour::kRgb   ? 3
                                                                     : 4;
  return 1 + per_pixel * static_cast<std::size_t>(std::max(format.width, 0));
}

bool PutPngRows(const Surface32& pixels, const PngFormat& format, const ColourTable* colours,
                std::span<std::uint8_t> rows) {
  const std::size_t row_bytes = PngRowBytes(format);
  const auto width = static_cast<std::size_t>(pixels.Width());
  for (std::size_t y = 0; y < static_cast<std::size_t>(pixels.Height()); ++y) {
    std::uint8_t* out = rows.data() + y * row_bytes;
    *out++ = kFilterNone;
    const std::span<const Argb> line = pixels.Pixels().subspan(y * width, width);
    if (format.colour == PngColour::kIndexed) {
      if (!colours->Index(line, out)) return false;
      continue;
    }
    for (const Argb c : line) {
      *out++ = RedOf(c);
      *out++ = GreenOf(c);
      *out++ = BlueOf(c);
      if (format.colour == PngColour::kRgba) *out++ = AlphaOf(c);
    }
  }
  return true;
}

void PutPngRows(const Surface8& pixels, std::span<std::uint8_t> rows) {
  const auto width = static_cast<std::size_t>(pixels.Width());
  for (std::size_t y = 0; y < static_cast<std::size_t>(pixels.Height()); ++y) {
    rows[y * (1 + width)] = kFilterNone;
    std::memcpy(rows.data() + y * (1 + width) + 1, pixels.Pixels().data() + y * width, width);
  }
}

// The encoder's state (80 KB) and its level's room (280 KB) live on the
// heap, not on a worker's stack.
struct PngRowsStream::Encoder {
  isal_zstream stream;
  std::unique_ptr<std::uint8_t[]> level_room =
      std::make_unique_for_overwrite<std::uint8_t[]>(ISAL_DEF_LVL1_DEFAULT);
};

PngRowsStream::PngRowsStream(const PngFormat& format)
    : format_(format), encoder_(std::make_unique<Encoder>()) {
  if (format.width <= 0 || format.height <= 0) {
    throw Error(
        "A picture of no pixels cannot be a PNG file | Obrázek bez pixelů nemůže být souborem PNG");
  }
  if (format.colour == PngColour::kIndexed &&
      (format.palette.empty() || format.palette.size() > kPaletteColours)) {
    const std::string colours = std::to_string(format.palette.size());
    throw Error("A PNG palette holds 1 to 256 colours, not " + colours +
                " | Paleta PNG má 1 až 256 barev, ne " + colours);
  }
  expected_ = PngRowBytes(format) * static_cast<std::size_t>(format.height);
  isal_zstream& stream = encoder_->stream;
  isal_deflate_init(&stream);
  stream.level = kCompressionLevel;
  stream.level_buf = encoder_->level_room.get();
  stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
  stream.gzip_flag = IGZIP_ZLIB;
  // A sheet shrinks to a few per cent; room runs out only on noise, which
  // then gets more.
  compressed_.resize(expected_ / 16 + kStreamRoomStep);
}

PngRowsStream::~PngRowsStream() = default;

void PngRowsStream::Put(std::span<const std::uint8_t> rows) {
  put_ += rows.size();
  if (put_ > expected_) return;  // File() refuses them
  while (!rows.empty()) {
    const std::size_t piece = std::min(rows.size(), kStreamPiece);
    Compress(rows.first(piece), false);
    rows = rows.subspan(piece);
  }
}

// ISA-L counts in 32 bits: the rows come in pieces it can count, and the
// room it writes into is given likewise.
void PngRowsStream::Compress(std::span<const std::uint8_t> rows, bool last) {
  isal_zstream& stream = encoder_->stream;
  stream.next_in = const_cast<std::uint8_t*>(rows.data());
  stream.avail_in = static_cast<std::uint32_t>(rows.size());
  stream.end_of_stream = last ? 1 : 0;
  while (stream.avail_in > 0 || (last && stream.internal_state.state != ZSTATE_END)) {
    if (written_ == compressed_.size()) {
      compressed_.resize(compressed_.size() + compressed_.size() / 2 + kStreamRoomStep);
    }
    stream.next_out = compressed_.data() + written_;
    stream.avail_out =
        static_cast<std::uint32_t>(std::min(compressed_.size() - written_, kStreamPiece));
    if (isal_deflate(&stream) != COMP_OK) {
      throw Error("ISA-L could not compress the picture | ISA-L obrázek nezkomprimoval");
    }
    written_ = static_cast<std::size_t>(stream.next_out - compressed_.data());
  }
}

std::vector<std::uint8_t> PngRowsStream::File() {
  if (put_ != expected_) {
    const std::string bytes = std::to_string(put_);
    const std::string picture =
        std::to_string(format_.width) + " x " + std::to_string(format_.height);
    throw Error("PNG rows of " + bytes + " bytes for a picture of " + picture + " | Řádky PNG o " +
                bytes + " B pro obrázek " + picture);
  }
  Compress({}, true);
  compressed_.resize(written_);
  std::vector<png_color> palette;
  for (const Argb c : format_.palette) palette.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
  PngFile file;
  if (!LayOut(file, format_, palette, compressed_)) {
    throw Error("libpng could not write the PNG file | libpng nezapsal soubor PNG: " + file.error);
  }
  return std::move(file.bytes);
}

std::vector<std::uint8_t> EncodePng(const PngFormat& format, std::span<const std::uint8_t> rows) {
  PngRowsStream stream(format);
  stream.Put(rows);
  return stream.File();
}

}  // namespace orlanvex
