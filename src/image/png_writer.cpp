#include "image/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <string>

#include "platform/error.h"

namespace orlanvex {

namespace {

// zlib's fastest level: a whole run's sheet compresses several times faster
// than at the default level, for a file about a tenth larger.
constexpr int kFastestLevel = 1;
constexpr int kRawWindowBits = -15;  // negative: deflate blocks without zlib's header
constexpr int kMemLevel = 8;
// RFC 1950's header: deflate with a 32 KiB window, the fastest level; the
// two bytes read as a number are a multiple of 31.
constexpr std::array<std::uint8_t, 2> kZlibHeader = {0x78, 0x01};
constexpr std::size_t kAdlerBytes = 4;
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

}  // namespace

struct PngPieceCompressor::Stream {
  z_stream z{};
};

PngPieceCompressor::PngPieceCompressor() : stream_(std::make_unique<Stream>()) {
  if (deflateInit2(&stream_->z, kFastestLevel, Z_DEFLATED, kRawWindowBits, kMemLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("zlib could not start a compressor");
  }
}

PngPieceCompressor::~PngPieceCompressor() {
  deflateEnd(&stream_->z);
}

PngPiece PngPieceCompressor::Compress(std::span<const std::uint8_t> rows, bool last) {
  z_stream& z = stream_->z;
  if (deflateReset(&z) != Z_OK) throw Error("zlib could not start a piece");
  PngPiece piece;
  piece.row_bytes = rows.size();
  piece.last = last;
  piece.adler = static_cast<std::uint32_t>(
      adler32(adler32(0, Z_NULL, 0), rows.data(), static_cast<uInt>(rows.size())));
  // Room for the worst case and the flush's empty block: one call does it all.
  piece.deflated.resize(deflateBound(&z, static_cast<uLong>(rows.size())) + 16);
  z.next_in = const_cast<Bytef*>(rows.data());  // zlib's API predates const
  z.avail_in = static_cast<uInt>(rows.size());
  z.next_out = piece.deflated.data();
  z.avail_out = static_cast<uInt>(piece.deflated.size());
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  if (result != (last ? Z_STREAM_END : Z_OK) || z.avail_in != 0) {
    throw Error("zlib could not compress the picture");
  }
  piece.deflated.resize(piece.deflated.size() - z.avail_out);
  return piece;
}

// libpng reports an error by a long jump back to the setjmp of the call that
// made it; every call into libpng sits in a function of its own that sets it,
// holds no object with a destructor, and turns the jump into an Error.
struct PngEncoder::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> file;  // what libpng has written so far
  std::string error;               // libpng's reason, kept for the jump
  std::size_t row_bytes = 0;
  std::size_t rows_left = 0;
  bool started = false;                 // the zlib header is written
  uLong adler = adler32(0, Z_NULL, 0);  // of the rows given so far

  ~State() { png_destroy_write_struct(&png, &info); }

  static void OnError(png_structp png, png_const_charp message) {
    static_cast<State*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* state = static_cast<State*>(png_get_io_ptr(png));
    try {
      state->file.insert(state->file.end(), data, data + size);
    } catch (const std::exception&) {
      png_error(png, "out of memory");
    }
  }
  static void OnFlush(png_structp) {}

  [[noreturn]] void Fail() const { throw Error("libpng: " + error); }
};

namespace {

// The signature, the header, and the palette of an indexed picture.
bool StartFile(png_structp png, png_infop info, const PngFormat& format,
               const std::vector<png_color>& palette) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(format.width),
               static_cast<png_uint_32>(format.height), 8, PngColourType(format.colour),
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (format.colour == PngColour::kIndexed) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  png_write_info(png, info);
  return true;
}

// One chunk of image data: the parts one after the other.
bool WriteImageData(png_structp png, std::span<const std::span<const std::uint8_t>> parts) {
  if (setjmp(png_jmpbuf(png))) return false;
  std::size_t length = 0;
  for (const auto& part : parts) length += part.size();
  png_write_chunk_start(png, kIdat, static_cast<png_uint_32>(length));
  for (const auto& part : parts) png_write_chunk_data(png, part.data(), part.size());
  png_write_chunk_end(png);
  return true;
}

bool EndFile(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_chunk(png, kIend, nullptr, 0);
  return true;
}

std::array<std::uint8_t, kAdlerBytes> BigEndian(uLong value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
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
                std::vector<std::uint8_t>& rows) {
  const std::size_t row_bytes = PngRowBytes(format);
  const auto width = static_cast<std::size_t>(pixels.Width());
  rows.resize(row_bytes * static_cast<std::size_t>(pixels.Height()));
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

void PutPngRows(const Surface8& pixels, std::vector<std::uint8_t>& rows) {
  const auto width = static_cast<std::size_t>(pixels.Width());
  rows.resize((1 + width) * static_cast<std::size_t>(pixels.Height()));
  for (std::size_t y = 0; y < static_cast<std::size_t>(pixels.Height()); ++y) {
    rows[y * (1 + width)] = kFilterNone;
    std::memcpy(rows.data() + y * (1 + width) + 1, pixels.Pixels().data() + y * width, width);
  }
}

PngEncoder::PngEncoder(const PngFormat& format) : state_(std::make_unique<State>()) {
  if (format.width <= 0 || format.height <= 0) {
    throw Error("A picture of no pixels cannot be a PNG file");
  }
  if (format.colour == PngColour::kIndexed &&
      (format.palette.empty() || format.palette.size() > kPaletteColours)) {
    throw Error("A PNG palette holds 1 to 256 colours, not " +
                std::to_string(format.palette.size()));
  }
  std::vector<png_color> palette;
  for (const Argb c : format.palette) palette.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
  State& s = *state_;
  s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, &State::OnError, &State::OnWarning);
  if (s.png != nullptr) s.info = png_create_info_struct(s.png);
  if (s.info == nullptr) throw Error("libpng could not start an encoder");
  png_set_write_fn(s.png, &s, &State::OnWrite, &State::OnFlush);
  s.row_bytes = PngRowBytes(format);
  s.rows_left = static_cast<std::size_t>(format.height);
  if (!StartFile(s.png, s.info, format, palette)) s.Fail();
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::AddPiece(const PngPiece& piece) {
  State& s = *state_;
  const std::size_t rows = piece.row_bytes / s.row_bytes;
  if (piece.row_bytes % s.row_bytes != 0 || rows > s.rows_left ||
      piece.last != (rows == s.rows_left)) {
    throw Error("PNG rows given beyond the picture, not whole, or not ending it");
  }
  const uLong whole = adler32_combine(s.adler, piece.adler, static_cast<z_off_t>(piece.row_bytes));
  const std::array<std::uint8_t, kAdlerBytes> adler = BigEndian(whole);
  const std::span<const std::uint8_t> parts[] = {
      s.started ? std::span<const std::uint8_t>() : std::span(kZlibHeader), piece.deflated,
      piece.last ? std::span<const std::uint8_t>(adler) : std::span<const std::uint8_t>()};
  if (!WriteImageData(s.png, parts)) s.Fail();
  s.started = true;
  s.adler = whole;
  s.rows_left -= rows;
}

std::vector<std::uint8_t> PngEncoder::Finish() {
  State& s = *state_;
  if (s.rows_left != 0) throw Error(std::to_string(s.rows_left) + " PNG rows never given");
  if (!EndFile(s.png)) s.Fail();
  return std::move(s.file);
}

}  // namespace orlanvex
