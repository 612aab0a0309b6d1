// make_samples: writes the sample animations into the folder it is given, with
// the FLIC writer: a figure seen from eight directions on the purple
// field, in palettes with the quirks real unit files have. samples/README.md
// says what each file shows.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"

namespace orlanvex::samples {

namespace {

constexpr int kWidth = 96, kHeight = 72;

// Palette entries the samples repaint: a body colour stored a second time,
// and two more shadow shades just above black (index 1 is the first).
constexpr std::uint8_t kBodyColour = 9, kBodyColourAgain = 200;
constexpr std::uint8_t kShadow = 1, kShadowDarker = 17, kShadowDarkest = 18;

// The quirks every sample shares: the lower half of the body uses the second
// copy of its colour, and the shadow is dithered over three near-black shades
// that the near-black option lifts to (8, 8, 8).
test::FlicSpec WithPaletteQuirks(test::FlicSpec spec) {
  spec.palette[kBodyColourAgain] = spec.palette[kBodyColour];
  spec.palette[kShadowDarker] = {2, 3, 1};
  spec.palette[kShadowDarkest] = {1, 1, 0};
  for (auto& frame : spec.frames) {
    for (int y = 0; y < spec.height; ++y) {
      for (int x = 0; x < spec.width; ++x) {
        std::uint8_t& pixel = frame[y * spec.width + x];
        if (pixel == kBodyColour && y > spec.height / 2) pixel = kBodyColourAgain;
        if (pixel == kShadow && (x + y) % 3 != 0) {
          pixel = (x + y) % 3 == 1 ? kShadowDarker : kShadowDarkest;
        }
      }
    }
  }
  return spec;
}

// A death animation ends with the figure gone: the last frame of every
// direction holds the purple field alone.
test::FlicSpec WithEmptyLastFrames(test::FlicSpec spec) {
  const std::size_t per_direction = spec.frames.size() / 8;
  for (std::size_t f = per_direction - 1; f < spec.frames.size(); f += per_direction) {
    std::fill(spec.frames[f].begin(), spec.frames[f].end(), 0);
  }
  return spec;
}

void Write(const std::string& folder, const char* name, const test::FlicSpec& spec) {
  const std::string path = folder + name;
  test::WriteFlicFile(path, spec);
  std::printf("%s: %zu frames, %d x %d%s\n", path.c_str(), spec.frames.size(), spec.width,
              spec.height, spec.ring_frame ? ", ring frame" : "");
}

}  // namespace

void MakeSamples(std::string folder) {
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
  ForceDirectories(folder);
  Write(folder, "walk.flc", WithPaletteQuirks(UnitFlic(kWidth, kHeight, 16, true)));
  Write(folder, "run.flc", WithPaletteQuirks(UnitFlic(kWidth, kHeight, 24)));
  Write(folder, "die1.flc", WithEmptyLastFrames(WithPaletteQuirks(UnitFlic(kWidth, kHeight, 24))));
}

}  // namespace orlanvex::samples

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_samples FOLDER\n", stderr);
    return 2;
  }
  try {
    orlanvex::samples::MakeSamples(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_samples: %s\n", error.what());
    return 1;
  }
  return 0;
}
