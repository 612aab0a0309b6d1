#include "image/png_writer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr int kRgbaChannels = 4;

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Surface32& picture) {
  if (picture.Empty()) throw Error("A picture of no pixels cannot be a PNG file");
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.Pixels().size() * kRgbaChannels);
  for (Argb c : picture.Pixels()) {
    rgba.insert(rgba.end(), {RedOf(c), GreenOf(c), BlueOf(c), AlphaOf(c)});
  }
  std::vector<std::uint8_t> file;
  if (stbi_write_png_to_func(&Append, &file, picture.Width(), picture.Height(), kRgbaChannels,
                             rgba.data(), picture.Width() * kRgbaChannels) == 0) {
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
