/*
 * Fills a folder with one identical FLIC file per slot, named from the slot table, as input for
 * the benchmarks.
 */
#include "unit_files.h"

#include "samples/unit_animation.h"
#include "support/flic_writer.h"

namespace orlanvex::test {

std::vector<std::string> WriteUnitFiles(const std::string& folder, int slot_count) {
  // Every slot holds the same animation, drawn once.
  const FlicSpec spec = UnitFlic(kUnitSize, kUnitSize, kUnitFrames, true);
  std::vector<std::string> files;
  for (int s = 0; s < slot_count; ++s) {
    // The folder is joined as given, so a relative one yields relative paths.
    files.push_back(folder + "/" + std::string(kSlots[static_cast<std::size_t>(s)].gif_name) +
                    ".flc");
    WriteFlicFile(files.back(), spec);
  }
  return files;
}

}  // namespace orlanvex::test
