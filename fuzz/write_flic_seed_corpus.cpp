// Writes the FLIC fuzz target's seed corpus with the FLIC writer: one
// small file per shape the reader knows (FLI and FLC, every picture and
// palette chunk, ring frames, odd widths, prefix and postage-stamp chunks,
// other magics and header counts), so fuzzing starts from inputs that
// already reach every chunk decoder.
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "image/flic_format.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "image/flic_writer.h"
#include "samples/unit_animation.h"

namespace {

using orlanvex::FirstPicture;
using orlanvex::FlicFormat;
using orlanvex::FlicSpec;
using orlanvex::UnitFlic;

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
  return seeds;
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
      orlanvex::WriteFlicFile(folder + orlanvex::kPathSeparator + name + ".flc", spec);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
