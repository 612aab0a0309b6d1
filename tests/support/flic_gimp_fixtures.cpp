#include "support/flic_gimp_fixtures.h"

#include <algorithm>

namespace orlanvex::test {

namespace {

constexpr int kFrames = 16;

// Every changed line of the bar's move codes to an even length; a run of
// three pixels in the last frame's top row adds an odd one, which makes
// that frame odd (the tests check the parity).
GimpFlicSpec Moving(int width, int height, int left, bool odd_last_frame) {
  GimpFlicSpec spec;
  spec.width = width;
  spec.height = height;
  for (int i = 0; i < 256; ++i) {
    spec.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                       static_cast<std::uint8_t>(i * 7)};
  }
  for (int f = 0; f < kFrames; ++f) {
    std::vector<std::uint8_t>& frame =
        spec.frames.emplace_back(static_cast<std::size_t>(width) * height, 0);
    for (int y = 1; y < height - 1; ++y) {
      for (int x = left + f; x < left + f + 2 && x < width; ++x) frame[y * width + x] = 1;
    }
    if (odd_last_frame && f == kFrames - 1) std::fill_n(frame.begin(), 3, 2);
  }
  return spec;
}

}  // namespace

const char* GimpFormName(GimpForm form) {
  switch (form) {
    case GimpForm::kEvenLastFrame:
      return "flc_even_last_frame";
    case GimpForm::kOddLastFrame:
      return "flc_odd_last_frame";
    case GimpForm::kFli320x200:
      return "fli_320x200";
  }
  return "";
}

GimpFlicSpec GimpFixtureSpec(GimpForm form) {
  switch (form) {
    case GimpForm::kEvenLastFrame:
      return Moving(24, 12, 0, false);
    case GimpForm::kOddLastFrame:
      return Moving(24, 12, 0, true);
    case GimpForm::kFli320x200:
      // Right of the middle, so a line's unchanged end fits one skip byte.
      return Moving(320, 200, 200, false);
  }
  return {};
}

}  // namespace orlanvex::test
