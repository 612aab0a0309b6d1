#include "image/png_writer.h"

#include <algorithm>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr int kRgbChannels = 3;
constexpr int kRgbaChannels = 4;
// A sheet is mostly flat background: the "sub" filter turns its rows into
// zeros, and the shortest match search finds the long runs. Trying all five
// filters on every row and searching deeper made a whole run's sheet 4 to 5
// times slower for a file a few per cent smaller.
constexpr int kPngFilterSub = 1;
constexpr int kPngFastestSearch = 5;

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool Opaque(const Surface32& picture) {
  return std::all_of(picture.Pixels().begin(), picture.Pixels().end(),
                     [](Argb c) { return AlphaOf(c) == 0xFF; });
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Surface32& picture) {
  if (picture.Empty()) throw Error("A picture of no pixels cannot be a PNG file");
  const int channels = Opaque(picture) ? kRgbChannels : kRgbaChannels;
  std::vector<std::uint8_t> samples(picture.Pixels().size() * static_cast<std::size_t>(channels));
  std::uint8_t* out = samples.data();
  for (Argb c : picture.Pixels()) {
    *out++ = RedOf(c);
    *out++ = GreenOf(c);
    *out++ = BlueOf(c);
    if (channels == kRgbaChannels) *out++ = AlphaOf(c);
  }
  std::vector<std::uint8_t> file;
  // The encoder's settings are variables of this file alone (STB_IMAGE_WRITE_STATIC).
  stbi_write_force_png_filter = kPngFilterSub;
  stbi_write_png_compression_level = kPngFastestSearch;
  if (stbi_write_png_to_func(&Append, &file, picture.Width(), picture.Height(), channels,
                             samples.data(), picture.Width() * channels) == 0) {
    throw Error("The PNG encoder refused a picture of " + std::to_string(picture.Width()) + " x " +
                std::to_string(picture.Height()));
  }
  return file;
}

void WritePngFile(const std::string& path, const Surface32& picture) {
  const std::vector<std::uint8_t> bytes = EncodePng(picture);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace orlanvex
