// PNG files: the sprite sheet, and the pictures the tests and the
// documentation keep. libpng lays the file out: signature, header, palette,
// and every chunk with its length and checksum. The image data is one zlib
// stream of the rows, each after a filter byte of 0 (none), compressed by
// ISA-L's igzip at its fastest level, five times faster than libdeflate's
// on a sheet's flat colour. A picture of few colours is stored a byte a pixel
// through its palette, any other as RGB, or RGBA when a pixel is not opaque.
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
// each after its filter byte, into rows, which holds PngRowBytes(format) for
// each of pixels' rows. An indexed format takes each pixel's index from
// colours; false when a pixel's colour is not in it.
bool PutPngRows(const Surface32& pixels, const PngFormat& format, const ColourTable* colours,
                std::span<std::uint8_t> rows);
// The same of a picture already in palette indices.
void PutPngRows(const Surface8& pixels, std::span<std::uint8_t> rows);

// The PNG file of a picture of format, its image data given some rows at a
// time, in order, every row as PutPngRows puts them, and compressed as they
// come: a sheet's band while it is still in the cache. Raises Error when
// format names no pixels or a palette it cannot hold, and from File() when
// the rows given are not the picture's rows.
class PngRowsStream {
 public:
  explicit PngRowsStream(const PngFormat& format);
  ~PngRowsStream();
  PngRowsStream(const PngRowsStream&) = delete;
  PngRowsStream& operator=(const PngRowsStream&) = delete;

  void Put(std::span<const std::uint8_t> rows);
  // The whole file, once every row is in.
  std::vector<std::uint8_t> File();

 private:
  struct Encoder;
  void Compress(std::span<const std::uint8_t> rows, bool last);

  PngFormat format_;
  std::unique_ptr<Encoder> encoder_;
  std::size_t expected_ = 0, put_ = 0, written_ = 0;  // bytes of rows due, given; of stream
  std::vector<std::uint8_t> compressed_;
};

// The whole PNG file of a picture of format whose image data is rows, every
// row of it as PutPngRows puts them. Raises Error when format names no
// pixels or a palette it cannot hold, or rows are not its rows.
std::vector<std::uint8_t> EncodePng(const PngFormat& format, std::span<const std::uint8_t> rows);

}  // namespace orlanvex
