/*
 * Decodes a sheet file to RGBA and compares it with the sprites at the layout's rectangles. An
 * unreadable file or a wrong size ends the check at once, while differing sprites are gathered so
 * that one call names them all. Pixels outside the frames are not compared.
 */
#include "support/sheet_png_check.h"

#include <stb_image.h>

#include <memory>

namespace orlanvex::test {

namespace {

struct DecodedPng {
  int width = 0, height = 0;
  // stb_image's memory has to go back through stbi_image_free, hence the deleter.
  std::unique_ptr<unsigned char, void (*)(void*)> rgba{nullptr, stbi_image_free};
  Argb At(int x, int y) const {
    // Four bytes a pixel, row after row: at width 10, pixel (3, 2) starts at 4 * (2 * 10 + 3) =
    // 92.
    const unsigned char* p = rgba.get() + 4 * (static_cast<std::size_t>(y) * width + x);
    return MakeArgb(p[0], p[1], p[2], p[3]);
  }
};

bool ShownAt(const DecodedPng& png, const Surface32& sprite, const PixelRect& at) {
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      if (png.At(at.left + x, at.top + y) != sprite.Pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> SheetPngFaults(const std::string& path, const SpriteSheet& sheet) {
  DecodedPng png;
  int channels = 0;
  png.rgba.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 4));
  if (png.rgba == nullptr) return {"unreadable: " + std::string(stbi_failure_reason())};
  // Has to come before the sprites: At does no bounds check, so rectangles laid out for another
  // size could reach past the decoded pixels.
  if (png.width != sheet.layout.width || png.height != sheet.layout.height) {
    return {"size " + std::to_string(png.width) + " x " + std::to_string(png.height) +
            ", the layout's " + std::to_string(sheet.layout.width) + " x " +
            std::to_string(sheet.layout.height)};
  }
  std::vector<std::string> faults;
  for (std::size_t r = 0; r < sheet.layout.rows.size(); ++r) {
    for (std::size_t k = 0; k < sheet.layout.rows[r].frames.size(); ++k) {
      const SheetFrame& frame = sheet.layout.rows[r].frames[k];
      // sprites is indexed by the layout's row and frame, so both must have the same shape.
      if (!ShownAt(png, sheet.sprites[r][k], frame.rect)) faults.push_back(frame.file);
    }
  }
  return faults;
}

}  // namespace orlanvex::test
