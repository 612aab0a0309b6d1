// auto's rule for one slot: which files go to ffmpeg because our reader
// cannot read them though ffmpeg may, and the log lines that say so, or say
// that ffmpeg was needed and not found.
#pragma once

#include <string>
#include <vector>

#include "convert/slot_flic.h"

namespace orlanvex {

// True for a file our reader refused for its colour depth or a chunk it
// cannot make sense of. Never for a file that is missing, unreadable,
// empty, cut short or no FLIC file: no converter makes sprites of those.
bool FfmpegMayRead(const FlicDecode& decode);

// "<file>: converted through ffmpeg: the built-in converter cannot read it
// (<reason>) | ...": the one line for a slot that went through ffmpeg.
std::string ThroughFfmpegLine(const FlicError& error);

// The slot's failure when ffmpeg was needed and not found: what our reader
// could not read, that ffmpeg was not found, and where to put it and get it.
std::vector<std::string> FfmpegNeededLines(const FlicError& error,
                                           const std::string& converter_folder);

}  // namespace orlanvex
