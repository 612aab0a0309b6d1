/*
 * Turns one frame's palette indices into the RGB bytes a reader should return.
 */
#include "support/flic_expected.h"

namespace orlanvex::test {

std::vector<std::uint8_t> ExpectedRgb(const FlicSpec& spec, std::size_t frame) {
  const Palette& palette = spec.PaletteOf(frame);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(spec.frames.at(frame).size() * 3);
  for (std::uint8_t index : spec.frames[frame]) {
    // For a FLI, a component of 100 comes back as 101.
    const Rgb c = spec.format == FlicFormat::kFli ? FliColour(palette[index]) : palette[index];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return rgb;
}

}  // namespace orlanvex::test
