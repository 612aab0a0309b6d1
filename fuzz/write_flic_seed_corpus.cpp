// Writes the FLIC fuzz target's seed corpus with the FLIC writer: one
// small file per shape the reader knows (FLI and FLC, every picture and
// palette chunk, ring frames (Civilization III's after each direction too), odd widths, prefix and
// postage-stamp chunks, other magics and header counts), so fuzzing starts from inputs that already
// reach every chunk decoder; and the shapes real tools write slightly off (bytes after the frames,
// unknown chunks, a missing pad byte), so it starts in the reader's tolerance too.
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "image/flic_format.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"

namespace {

using orlanvex::UnitFlic;
using orlanvex::test::FirstPicture;
using orlanvex::test::FlicFormat;
using orlanvex::test::FlicSpec;

FlicSpec Shaped(FlicSpec spec, FlicFormat format, FirstPicture first) {
  spec.format = format;
  spec.first_picture = first;
  return spec;
}

std::vector<std::pair<std::string, FlicSpec>> Seeds() {
  std::vector<std::pair<std::string, FlicSpec>> seeds;
  for (FlicFormat format : {FlicFormat::kFlc, FlicFormat::kFli}) {
    const std::string kind = format == FlicFormat::kFlc ? "flc" : "fli";
    seeds.emplace_back(kind + "_byte_run_ring",
                       Shaped(UnitFlic(24, 16, 8, true), format, FirstPicture::kByteRun));
    seeds.emplace_back(kind + "_copy_odd_width",
                       Shaped(UnitFlic(15, 9, 8), format, FirstPicture::kCopy));
    seeds.emplace_back(kind + "_black_fade", Shaped(orlanvex::FadingUnitFlic(20, 12, 8, true),
                                                    format, FirstPicture::kBlackThenDelta));
  }
  FlicSpec extras = UnitFlic(17, 11, 8, true);
  extras.prefix_chunk = extras.postage_stamp = true;
  extras.magic = orlanvex::flic::kFlxMagic;
  extras.header_frames = 0;
  seeds.emplace_back("af44_prefix_stamp_count_0", extras);
  seeds.emplace_back("civ3_direction_rings", orlanvex::Civ3UnitFlic(16, 10, 8, 2));
  return seeds;
}

std::vector<std::pair<std::string, orlanvex::test::FlicBytes>> OddSeeds() {
  using namespace orlanvex::test;
  const FlicBytes plain = orlanvex::test::EncodeFlic(UnitFlic(13, 9, 6));
  return {
      {"odd_zeros_after_frames", WithTail(plain, FlicBytes(40, 0))},
      {"odd_junk_header_size_0", WithDeclaredSize(WithTail(plain, {0x1A, 7, 7}), 0)},
      {"odd_unknown_chunks", WithSubChunk(WithChunkBefore(plain, 2, 0x1234, 6), 1, 25, 4)},
      {"odd_last_frame_without_pad_byte", WithoutLastPadByte(plain)},
      {"odd_palette_sets_few_entries", WithFirstPaletteEntries(plain, 3)},
      {"odd_civ3_palette_sizes_unset",
       WithPaletteSizesUnset(EncodeFlic(orlanvex::Civ3UnitFlic(16, 10, 8, 2)))},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    if (!orlanvex::ForceDirectories(folder)) throw orlanvex::Error(folder + ": cannot create");
    for (const auto& [name, spec] : Seeds()) {
      orlanvex::test::WriteFlicFile(folder + orlanvex::kPathSeparator + name + ".flc", spec);
    }
    for (const auto& [name, bytes] : OddSeeds()) {
      orlanvex::test::WriteBytes(folder + orlanvex::kPathSeparator + name + ".flc", bytes);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
