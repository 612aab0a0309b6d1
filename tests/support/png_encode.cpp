/*
 * Picks a pixel format for a picture, lays out its rows in that format and encodes them in one
 * piece, in memory or on to a file.
 */
#include "support/png_encode.h"

#include "image/colour_table.h"
#include "image/png_writer.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex::test {

std::vector<std::uint8_t> EncodePng(const Surface32& picture) {
  if (picture.Empty())
    throw Error(
        "A picture of no pixels cannot be a PNG file | Obrázek bez pixelů nemůže být souborem PNG");
  ColourTable colours;
  PngFormat format{picture.Width(), picture.Height(), PngColour::kIndexed, {}};
  // Indexed is tried first; when the table does not take the colours, the samples are chosen from
  // the pixels instead.
  if (colours.Add(picture.Pixels())) {
    format.palette = colours.Palette();
  } else {
    const std::span<const Argb> parts[] = {picture.Pixels()};
    format.colour = PngSamplesOf(parts);
  }
  // The row size depends on the format, so the colour must be settled before this.
  std::vector<std::uint8_t> rows(PngRowBytes(format) * static_cast<std::size_t>(picture.Height()));
  PutPngRows(picture, format, &colours, rows);
  return orlanvex::EncodePng(format, rows);
}

void WritePngFile(const std::string& path, const Surface32& picture) {
  std::vector<std::uint8_t> bytes;
  try {
    // Encoding comes before writing, so a picture that fails leaves an existing file untouched.
    bytes = EncodePng(picture);
  } catch (const Error& error) {
    throw Error(path + ": " + error.what());
  }
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace orlanvex::test
