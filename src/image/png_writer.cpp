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

// The image data as one zlib stream: header, deflate blocks, Adler-32. The
// encoder's state (80 KB) and its level's room (280 KB) live on the heap,
// not on a worker's stack. ISA-L counts in 32 bits: the rows go in pieces
// it can count.
std::vector<std::uint8_t> ZlibStream(std::span<const std::uint8_t> rows) {
  const auto stream = std::make_unique<isal_zstream>();
  isal_deflate_init(stream.get());
  std::vector<std::uint8_t> level_room(ISAL_DEF_LVL1_DEFAULT);
  stream->level = kCompressionLevel;
  stream->level_buf = level_room.data();
  stream->level_buf_size = static_cast<std::uint32_t>(level_room.size());
  stream->gzip_flag = IGZIP_ZLIB;
  // A sheet shrinks to a few per cent; room runs out only on noise, which
  // then gets more.
  std::vector<std::uint8_t> out(rows.size() / 8 + kStreamRoomStep);
  std::size_t taken = 0, written = 0;
  while (stream->internal_state.state != ZSTATE_END) {
    if (stream->avail_in == 0) {
      const std::size_t piece = std::min(rows.size() - taken, kStreamPiece);
      stream->next_in = const_cast<std::uint8_t*>(rows.data() + taken);
      stream->avail_in = static_cast<std::uint32_t>(piece);
      taken += piece;
      stream->end_of_stream = taken == rows.size() ? 1 : 0;
    }
    if (written == out.size()) out.resize(out.size() + out.size() / 2 + kStreamRoomStep);
    stream->next_out = out.data() + written;
    stream->avail_out = static_cast<std::uint32_t>(std::min(out.size() - written, kStreamPiece));
    if (isal_deflate(stream.get()) != COMP_OK) throw Error("ISA-L could not compress the picture");
    written = static_cast<std::size_t>(stream->next_out - out.data());
  }
  out.resize(written);
  return out;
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
    if (info == nullptr) throw Error("libpng could not start an encoder");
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
      png_error(png, "out of memory");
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

std::vector<std::uint8_t> EncodePng(const PngFormat& format, std::span<const std::uint8_t> rows) {
  if (format.width <= 0 || format.height <= 0) {
    throw Error("A picture of no pixels cannot be a PNG file");
  }
  if (format.colour == PngColour::kIndexed &&
      (format.palette.empty() || format.palette.size() > kPaletteColours)) {
    throw Error("A PNG palette holds 1 to 256 colours, not " +
                std::to_string(format.palette.size()));
  }
  if (rows.size() != PngRowBytes(format) * static_cast<std::size_t>(format.height)) {
    throw Error("PNG rows of " + std::to_string(rows.size()) + " bytes for a picture of " +
                std::to_string(format.width) + " x " + std::to_string(format.height));
  }
  std::vector<png_color> palette;
  for (const Argb c : format.palette) palette.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
  const std::vector<std::uint8_t> stream = ZlibStream(rows);
  PngFile file;
  if (!LayOut(file, format, palette, stream)) throw Error("libpng: " + file.error);
  return std::move(file.bytes);
}

}  // namespace orlanvex
