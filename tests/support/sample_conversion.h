// The generated samples (samples/make_samples.cpp) through orlanvex-cli, and
// what that must give: walk.flc (16 frames and a ring frame), run.flc (24)
// and die1.flc (24, each direction ending background only) make 2 + 3 + 3
// frames per kept direction, 40 sprites in all.
#pragma once

#include <string>

#include "support/run_program.h"

namespace orlanvex::test {

inline constexpr int kSampleSprites = 40;

// Runs cli on the three samples in samples_folder with the working folder
// work_folder, the converter found on PATH=/usr/bin:/bin; the export folder
// is work_folder + "Export".
ProgramResult ConvertSamples(const std::string& cli, const std::string& samples_folder,
                             const std::string& work_folder);

// Checks the export folder: the 40 sprite files, liste.txt with three CRLF
// lines each, and the emptied death frames as 1 x 1 black sprites.
void ExpectSampleSprites(const std::string& export_folder);

}  // namespace orlanvex::test
