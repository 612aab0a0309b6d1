// PNG files: the sprite sheet, and the pictures the tests and the
// documentation keep. libpng lays the file out: signature, header, palette,
// and every chunk with its length and checksum. The image data is one zlib
// stream of the rows, each after a filter byte of 0 (none), compressed by
// zlib at its fastest level in pieces that threads make side by side, since
// libpng compresses on one thread only. A picture of few colours is stored a
// byte a pixel through its palette, any other as RGB, or RGBA when a pixel
// is not opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "image/colour_table.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

enum class PngColour {
  kIndexed,  // a byte a pixel, the index of its colour in the palette
  kRgb,      // red, green, blue
  kRgba,     // red, green, blue, alpha
};

struct PngFormat {
  int width = 0, height = 0;
  PngColour colour = PngColour::kRgb;
  std::vector<Argb> palette;  // kIndexed: 1 to 256 opaque colours
};

// The samples of a picture stored without a palette whose pixels are parts:
// RGB when every pixel is opaque, RGBA when one is not.
PngColour PngSamplesOf(std::span<const std::span<const Argb>> parts);

// The bytes of one row of a picture of format as the image data holds it:
// the filter byte, then the samples.
std::size_t PngRowBytes(const PngFormat& format);

// The rows of pixels as the image data of a picture of format holds them,
// each after its filter byte. An indexed format takes each pixel's index from
// colours; false when a pixel's colour is not in it.
bool PutPngRows(const Surface32& pixels, const PngFormat& format, const ColourTable* colours,
                std::vector<std::uint8_t>& rows);
// The same of a picture already in palette indices.
void PutPngRows(const Surface8& pixels, std::vector<std::uint8_t>& rows);

// Rows of the image data, compressed: a run of deflate blocks that ends on a
// byte boundary, and what the stream's checksum needs of them.
struct PngPiece {
  std::vector<std::uint8_t> deflated;
  std::uint32_t adler = 0;    // the Adler-32 of the rows alone
  std::size_t row_bytes = 0;  // the rows' bytes before compression
  bool last = false;          // ends the stream
};

// Compresses rows into pieces; one per thread, as it keeps zlib's state from
// piece to piece.
class PngPieceCompressor {
 public:
  PngPieceCompressor();
  ~PngPieceCompressor();
  PngPieceCompressor(const PngPieceCompressor&) = delete;
  PngPieceCompressor& operator=(const PngPieceCompressor&) = delete;

  // rows: whole rows of PngRowBytes, filter bytes in place; last: they end
  // the picture. Raises Error when zlib fails.
  PngPiece Compress(std::span<const std::uint8_t> rows, bool last);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

// A PNG file made in memory, piece after piece of its rows.
class PngEncoder {
 public:
  // Raises Error when format names no pixels or a palette it cannot hold.
  explicit PngEncoder(const PngFormat& format);
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // The next rows, top first. Raises Error for a piece beyond the picture,
  // or for a last piece before the last row or a last row in a piece that is
  // not last.
  void AddPiece(const PngPiece& piece);
  // The whole file; raises Error unless every row has been given.
  std::vector<std::uint8_t> Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orlanvex
